// What the frame, list and interaction box tests share: a device frame in which every list has
// its extremes and its indexed element on different entities and every count differs, reads of
// reflected properties, script calls with one argument, and a class's reflected surface as text.
#pragma once

#include "LeapFrame.h"
#include "LeapMotionTestSupport.h"

#include "UObject/UObjectIterator.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// In a namespace of their own: other test-support headers of this binary have helpers of the same names.
namespace LeapListTesting
{
	namespace LeapListScene
	{
		// 4 hands: leftmost 10, rightmost 20, frontmost 30, index 3 is 40.
		// 5 fingers: leftmost 101, rightmost 102, frontmost 201, index 3 is 202; 101 and 201 extended.
		// 6 tools: leftmost 1001, rightmost 1002, frontmost 1003, index 3 is 1004; all extended.
		// 11 pointables (fingers, then tools): leftmost 1001, rightmost 1002, frontmost 1003, index 3 is 202.
		// 7 gestures, 2 images, an interaction box 123 x 234 x 345 mm around (10, 200, -30).
		constexpr int32 HandCount = 4;
		constexpr int32 FingerCount = 5;
		constexpr int32 ExtendedFingerCount = 2;
		constexpr int32 ToolCount = 6;
		constexpr int32 PointableCount = FingerCount + ToolCount;
		constexpr int32 GestureCount = 7;
		constexpr int32 ImageCount = 2;

		inline LeapSimulation::FPointable MakePointable(int32_t Id, const Leap::Vector& Tip, bool bIsExtended)
		{
			LeapSimulation::FPointable Pointable;
			Pointable.Id = Id;
			Pointable.TipPosition = Tip;
			Pointable.Direction = Leap::Vector(0.0f, 0.0f, -1.0f);
			Pointable.Length = 50.0f;
			Pointable.bIsExtended = bIsExtended;
			return Pointable;
		}

		inline LeapSimulation::FFrame MakeSceneFrame(double Time)
		{
			LeapSimulation::FHand Left = MakeHand(10, true, Leap::Vector(-100.0f, 200.0f, 50.0f));
			Left.Fingers = { MakePointable(101, Leap::Vector(-150.0f, 0.0f, 10.0f), true), MakePointable(102, Leap::Vector(150.0f, 0.0f, 20.0f), false) };
			LeapSimulation::FHand Right = MakeHand(20, false, Leap::Vector(100.0f, 200.0f, 0.0f));
			Right.Fingers = { MakePointable(201, Leap::Vector(0.0f, 0.0f, -120.0f), true), MakePointable(202, Leap::Vector(10.0f, 0.0f, 30.0f), false),
				MakePointable(203, Leap::Vector(20.0f, 0.0f, 40.0f), false) };
			LeapSimulation::FFrame Frame = MakeFrame(Time, { Left, Right, MakeHand(30, false, Leap::Vector(0.0f, 200.0f, -80.0f)),
				MakeHand(40, false, Leap::Vector(10.0f, 250.0f, 0.0f)) });
			Frame.Tools = { MakePointable(1001, Leap::Vector(-300.0f, 0.0f, 5.0f), true), MakePointable(1002, Leap::Vector(300.0f, 0.0f, 6.0f), true),
				MakePointable(1003, Leap::Vector(0.0f, 0.0f, -300.0f), true), MakePointable(1004, Leap::Vector(1.0f, 0.0f, 7.0f), true),
				MakePointable(1005, Leap::Vector(2.0f, 0.0f, 8.0f), true), MakePointable(1006, Leap::Vector(3.0f, 0.0f, 9.0f), true) };
			Frame.Gestures.resize(GestureCount);
			Frame.Images.resize(ImageCount);
			Frame.InteractionBox.Center = Leap::Vector(10.0f, 200.0f, -30.0f);
			Frame.InteractionBox.Width = 123.0f;
			Frame.InteractionBox.Height = 234.0f;
			Frame.InteractionBox.Depth = 345.0f;
			return Frame;
		}
	}

	/** While it lives, the engine refuses to create objects of the class (as it refuses an abstract class's). */
	class FRefusedClass
	{
	public:
		explicit FRefusedClass(UClass* InClass)
			: Class(InClass), bWasAbstract(InClass->HasAnyClassFlags(CLASS_Abstract))
		{
			Class->ClassFlags |= CLASS_Abstract;
		}
		~FRefusedClass()
		{
			if (!bWasAbstract)
			{
				Class->ClassFlags &= ~CLASS_Abstract;
			}
		}

	private:
		UClass* Class;
		bool bWasAbstract;
	};

	/** Calls Function by name with one parameter and returns its result (a failure and a zero value when the call cannot be made). */
	template<typename TResult, typename TArg>
	TResult CallWithArgument(UObject* Target, const TCHAR* Function, const TCHAR* Parameter, const TArg& Argument)
	{
		FScriptCall Call(Target, FName(Function));
		if (!Call.Set(FName(Parameter), Argument) || !Call.Call())
		{
			ADD_FAILURE() << TCHAR_TO_UTF8(Function) << ": " << TCHAR_TO_UTF8(*Call.GetError());
			return TResult{};
		}
		return Call.GetReturnValue<TResult>();
	}

	/** Calls Function by name without parameters and returns its result. */
	template<typename TResult>
	TResult CallForValue(UObject* Target, const TCHAR* Function)
	{
		FScriptCall Call(Target, FName(Function));
		if (!Call.Call())
		{
			ADD_FAILURE() << TCHAR_TO_UTF8(Function) << ": " << TCHAR_TO_UTF8(*Call.GetError());
			return TResult{};
		}
		return Call.GetReturnValue<TResult>();
	}

	/**
	 * The class's own reflected surface in declared order, one line per field:
	 * "Name:Type:property flags" for a property (marked when its member does not follow the previous one's), "Name(function flags)" for a function followed by
	 * "  name:Type:parameter flags" for each of its parameters. Property flags are the declared ones:
	 * those the engine derives from the type (zero constructor, plain old data, no destructor) are left out.
	 */
	inline std::vector<std::string> ReflectedSurface(UClass* Class)
	{
		std::vector<std::string> Lines;
		char Flags[64];
		int32 PreviousOffset = -1;
		for (TFieldIterator<UProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			std::snprintf(Flags, sizeof(Flags), "%llx", (unsigned long long)(It->PropertyFlags & ~(CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor)));
			const int32 Offset = It->GetOffset_ReplaceWith_ContainerPtrToValuePtr();
			Lines.push_back(It->GetName().ToUtf8() + ":" + It->GetCPPType().ToUtf8() + ":" + Flags + (Offset > PreviousOffset ? "" : " (member out of order)"));
			PreviousOffset = Offset;
		}
		for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			std::snprintf(Flags, sizeof(Flags), "%x", (unsigned)It->FunctionFlags);
			Lines.push_back(It->GetName().ToUtf8() + "(" + Flags + ")");
			for (TFieldIterator<UProperty> Param(*It); Param; ++Param)
			{
				std::snprintf(Flags, sizeof(Flags), "%llx",
					(unsigned long long)(Param->PropertyFlags & (CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm | CPF_ConstParm)));
				Lines.push_back("  " + Param->GetName().ToUtf8() + ":" + Param->GetCPPType().ToUtf8() + ":" + Flags);
			}
		}
		return Lines;
	}

	/** "Name:Type:flags" as ReflectedSurface writes a property (NameAndType is "Name:Type"). */
	inline std::string PropertyLine(const char* NameAndType, uint64 Flags)
	{
		char Text[96];
		std::snprintf(Text, sizeof(Text), "%s:%llx", NameAndType, (unsigned long long)Flags);
		return Text;
	}

	/** "Name(flags)" as ReflectedSurface writes a function. */
	inline std::string FunctionLine(const char* Name, uint32 Flags)
	{
		char Text[64];
		std::snprintf(Text, sizeof(Text), "%s(%x)", Name, (unsigned)Flags);
		return Text;
	}
}

class FLeapListTest : public FLeapTest
{
protected:
	/** A frame wrapper filled with the library's current frame. */
	ULeapFrame* NewFilledFrame()
	{
		ULeapFrame* Frame = NewObject<ULeapFrame>();
		Frame->FillFromSdk(CurrentFrame());
		return Frame;
	}
};
