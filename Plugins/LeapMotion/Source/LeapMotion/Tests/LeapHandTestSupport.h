// What the hand, arm, pointable, finger and bone tests share: comparing vectors and bases, and the reflected surface of a class written out as text.
#pragma once

#include "LeapMotionTestSupport.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// In a namespace of their own: the plug-in's test files share one binary.
namespace LeapHandTesting
{
/** The fixture of the hand, arm, pointable, finger and bone tests. */
class FLeapHandPartTest : public FLeapTest
{
protected:
	/** Calls Function on Parent by name; the result must be an object of Class living inside Parent (else null, and a failure). */
	static UObject* CallForChild(UObject* Parent, const TCHAR* Function, UClass* Class)
	{
		UObject* Child = CallForObject(Parent, Function);
		if (!Child || !Child->IsA(Class) || Child->GetOuter() != Parent)
		{
			ADD_FAILURE() << TCHAR_TO_UTF8(Function) << " gave no " << TCHAR_TO_UTF8(*Class->GetName()) << " inside its parent";
			return nullptr;
		}
		return Child;
	}
};

/** The device-to-engine conversion outside HMD mode, written out: X = -0.1 z, Y = 0.1 x, Z = 0.1 y. */
inline FVector EngineFromDevice(const Leap::Vector& Device)
{
	return FVector(Device.z * -0.1f, Device.x * 0.1f, Device.y * 0.1f);
}

inline ::testing::AssertionResult VectorNear(const FVector& Actual, const FVector& Expected, float Tolerance = 1.0e-4f)
{
	if (Actual.Equals(Expected, Tolerance))
	{
		return ::testing::AssertionSuccess();
	}
	return ::testing::AssertionFailure() << "got (" << Actual.X << ", " << Actual.Y << ", " << Actual.Z << "), expected (" << Expected.X << ", "
										 << Expected.Y << ", " << Expected.Z << ")";
}

/** Rows 0 to 3 hold the device's x, y, z basis and origin as given, column 3 is (0, 0, 0, 1). */
inline ::testing::AssertionResult HoldsBasis(const FMatrix& Actual, const Leap::Matrix& Device)
{
	const Leap::Vector Rows[4] = { Device.xBasis, Device.yBasis, Device.zBasis, Device.origin };
	for (int32 Row = 0; Row < 4; ++Row)
	{
		const float Expected[4] = { Rows[Row].x, Rows[Row].y, Rows[Row].z, Row == 3 ? 1.0f : 0.0f };
		for (int32 Column = 0; Column < 4; ++Column)
		{
			if (std::fabs(Actual.M[Row][Column] - Expected[Column]) > 1.0e-5f)
			{
				return ::testing::AssertionFailure() << "M[" << Row << "][" << Column << "] is " << Actual.M[Row][Column] << ", expected "
													 << Expected[Column];
			}
		}
	}
	return ::testing::AssertionSuccess();
}

/** A basis whose twelve numbers all differ, so that a swapped or scaled row shows. */
inline Leap::Matrix DistinctBasis(float Seed)
{
	return Leap::Matrix(Leap::Vector(Seed + 0.1f, Seed + 0.2f, Seed + 0.3f), Leap::Vector(Seed + 0.4f, Seed + 0.5f, Seed + 0.6f),
		Leap::Vector(Seed + 0.7f, Seed + 0.8f, Seed + 0.9f), Leap::Vector(Seed + 10.0f, Seed + 20.0f, Seed + 30.0f));
}

/**
 * A class's own reflected surface, one line per entry in declared order:
 *   "property Name CppType" (flagged as every reflected property of the plug-in must be),
 *   "function Name [Flags] (param:CppType:Flags, ...)",
 *   "enum Name (Entry, ...)".
 */
inline std::vector<std::string> DescribeSurface(const UClass* Class)
{
	const struct
	{
		uint32 Flag;
		const char* Name;
	} FunctionFlags[] = {
		{ FUNC_BlueprintCallable, "BlueprintCallable" }, { FUNC_BlueprintPure, "BlueprintPure" }, { FUNC_Const, "Const" },
		{ FUNC_Event, "Event" }, { FUNC_BlueprintEvent, "BlueprintEvent" }, { FUNC_Final, "Final" }, { FUNC_HasDefaults, "HasDefaults" },
		{ FUNC_HasOutParms, "HasOutParms" }, { FUNC_Native, "Native" }, { FUNC_Public, "Public" }, { FUNC_Static, "Static" },
	};
	const struct
	{
		uint64 Flag;
		const char* Name;
	} ParamFlags[] = {
		{ CPF_Parm, "Parm" }, { CPF_OutParm, "Out" }, { CPF_ReturnParm, "Return" }, { CPF_ReferenceParm, "Ref" }, { CPF_ConstParm, "Const" },
	};
	std::vector<std::string> Lines;
	for (TFieldIterator<UProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		const uint64 ReadOnly = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
		Lines.push_back("property " + It->GetName().ToUtf8() + " " + It->GetCPPType().ToUtf8() + (It->HasAllPropertyFlags(ReadOnly) ? "" : " NOT-READ-ONLY"));
	}
	for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		std::string Line = "function " + It->GetName().ToUtf8() + " [";
		uint32 Known = 0;
		for (const auto& Flag : FunctionFlags)
		{
			if (It->HasAllFunctionFlags(Flag.Flag))
			{
				Line += std::string(Line.back() == '[' ? "" : " ") + Flag.Name;
			}
			Known |= Flag.Flag;
		}
		if (It->FunctionFlags & ~Known)
		{
			char Rest[32];
			std::snprintf(Rest, sizeof(Rest), " 0x%x", It->FunctionFlags & ~Known);
			Line += Rest;
		}
		Line += "] (";
		bool bFirst = true;
		for (TFieldIterator<UProperty> Param(*It); Param; ++Param)
		{
			Line += std::string(bFirst ? "" : ", ") + Param->GetName().ToUtf8() + ":" + Param->GetCPPType().ToUtf8() + ":";
			bool bFirstFlag = true;
			for (const auto& Flag : ParamFlags)
			{
				if (Param->HasAllPropertyFlags(Flag.Flag))
				{
					Line += std::string(bFirstFlag ? "" : "|") + Flag.Name;
					bFirstFlag = false;
				}
			}
			bFirst = false;
		}
		Lines.push_back(Line + ")");
	}
	for (TFieldIterator<UEnum> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		std::string Line = "enum " + It->GetName().ToUtf8() + (It->GetCppForm() == UEnum::ECppForm::Regular ? "" : " NOT-REGULAR") + " (";
		for (int32 Index = 0; Index < It->NumEnums(); ++Index)
		{
			Line += std::string(Index ? ", " : "") + It->GetEnumName(Index).ToUtf8();
		}
		Lines.push_back(Line + ")" + (It->GetOuter() == Class ? "" : " NOT-INSIDE-THE-CLASS"));
	}
	return Lines;
}

/** The class of that reflected name in the plug-in's package. */
inline UClass* FindLeapClass(const TCHAR* Name)
{
	return FindObject<UClass>(nullptr, *(FString(TEXT("/Script/LeapMotion.")) + Name));
}
}
