// What the gesture and camera-image wrapper tests share: a device connection that receives every
// gesture kind and the image pixels, wrappers that the collector keeps for the length of a test,
// property reads and calls by name as scripts make them, and the lifetime checks of cached objects.
#pragma once

#include "LeapHandTestSupport.h"
#include "LeapListTestSupport.h"
#include "LeapMotionTestSupport.h"

// In a namespace of their own: the plug-in's test files share one binary.
namespace LeapImageTesting
{
class FLeapWrapperTest : public FLeapTest
{
protected:
	virtual void SetUp() override
	{
		FLeapTest::SetUp();
		Controller->setPolicyFlags(Leap::Controller::POLICY_IMAGES);
		for (Leap::Gesture::Type Type : { Leap::Gesture::TYPE_SWIPE, Leap::Gesture::TYPE_CIRCLE, Leap::Gesture::TYPE_SCREEN_TAP, Leap::Gesture::TYPE_KEY_TAP })
		{
			Controller->enableGesture(Type);
		}
	}

	virtual void TearDown() override
	{
		for (UObject* Object : Kept)
		{
			Object->RemoveFromRoot();
		}
		Kept.Empty();
		FLeapTest::TearDown();
	}

	/** A new wrapper of class T in the transient package, kept from the collector until the test ends. */
	template<class T>
	T* NewKept()
	{
		T* Object = NewObject<T>(GetTransientPackage());
		Object->AddToRoot();
		Kept.Add(Object);
		return Object;
	}

	/** A new kept wrapper of class T filled from the library's Value. */
	template<class T, typename TValue>
	T* NewFilled(const TValue& Value)
	{
		T* Object = NewKept<T>();
		Object->FillFromSdk(Value);
		return Object;
	}

	TArray<UObject*> Kept;
};

/** A reflected property of Object in its text form, as a level or a script reads it. */
inline FString ScriptValue(UObject* Object, const TCHAR* PropertyName)
{
	UProperty* Property = Object->GetClass()->FindPropertyByName(FName(PropertyName));
	if (Property == nullptr)
	{
		ADD_FAILURE() << TCHAR_TO_UTF8(*Object->GetClass()->GetName()) << " has no property " << TCHAR_TO_UTF8(PropertyName);
		return FString(TEXT("<no property>"));
	}
	FString Text;
	Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Object));
	return Text;
}

/** A float in the text form a float property reads in. */
inline FString FloatText(float Value)
{
	return FString::SanitizeFloat(Value);
}

/** Calls Function(index) on Target by name and returns its object result. */
inline UObject* CallWithIndex(UObject* Target, const TCHAR* Function, int32 Index)
{
	FScriptCall Call(Target, FName(Function));
	EXPECT_TRUE(Call.IsValid()) << TCHAR_TO_UTF8(*Call.GetError());
	EXPECT_TRUE(Call.Set(FName(TEXT("index")), Index)) << TCHAR_TO_UTF8(*Call.GetError());
	if (!Call.Call())
	{
		ADD_FAILURE() << "calling " << TCHAR_TO_UTF8(Function) << " failed";
		return nullptr;
	}
	return Call.GetReturnValue<UObject*>();
}

/**
 * One wrapper function that hands out a cached object: on the list's getIndex(Index), or, with
 * Index INDEX_NONE, a function without parameters of the single wrapper.
 */
struct FLeapChildCase
{
	const char* Name;
	const TCHAR* Function;
	int32 Index;
	UClass* (*ChildClass)();
};

inline void PrintTo(const FLeapChildCase& Case, std::ostream* Stream)
{
	*Stream << Case.Name;
}

/** The lifetime checks every cached object of a wrapper passes, on a fixture TBase of the wrapper's tests. */
template<class TBase>
class TLeapChildLifetimeTest : public TBase, public ::testing::WithParamInterface<FLeapChildCase>
{
protected:
	/** The wrapper that the case's function is called on, filled and kept for the test. */
	virtual UObject* MakeParent(const FLeapChildCase& Case) = 0;

	UObject* CallChild(UObject* Parent, const FLeapChildCase& Case)
	{
		return Case.Index == INDEX_NONE ? TBase::CallForObject(Parent, Case.Function) : CallWithIndex(Parent, Case.Function, Case.Index);
	}

	/** The collector keeps the cached object while the wrapper lives; one destroyed otherwise is replaced, not used. */
	void ExpectCollectorKeepsTheChild()
	{
		const FLeapChildCase& Case = GetParam();
		UObject* Parent = MakeParent(Case);
		UObject* Child = CallChild(Parent, Case);
		ASSERT_NE(Child, nullptr);
		ASSERT_TRUE(Child->IsA(Case.ChildClass()));
		CollectGarbage(RF_NoFlags);
		ASSERT_TRUE(IsLiveObject(Child)) << "the wrapper's reference keeps its cached object";
		EXPECT_EQ(CallChild(Parent, Case), Child);

		Child->MarkPendingKill();
		CollectGarbage(RF_NoFlags);
		EXPECT_FALSE(IsLiveObject(Child));
		UObject* Next = CallChild(Parent, Case);
		ASSERT_NE(Next, nullptr) << "the wrapper creates a new object in place of the destroyed one";
		EXPECT_TRUE(IsLiveObject(Next));
		EXPECT_FALSE(Next->IsPendingKill());
	}

	/** An object the engine refuses to create gives null, and the next call creates it. */
	void ExpectRefusedChildIsNotUsed()
	{
		const FLeapChildCase& Case = GetParam();
		UObject* Parent = MakeParent(Case);
		{
			LeapListTesting::FRefusedClass Refused(Case.ChildClass());
			EXPECT_EQ(CallChild(Parent, Case), nullptr);
		}
		UObject* Child = CallChild(Parent, Case);
		ASSERT_NE(Child, nullptr);
		EXPECT_TRUE(Child->IsA(Case.ChildClass()));
	}
};
} // namespace LeapImageTesting
