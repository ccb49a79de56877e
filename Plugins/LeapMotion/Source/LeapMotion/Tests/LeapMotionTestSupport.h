// What the Leap Motion plug-in's tests share: the hand-tracking device playing frames given here,
// a connection to read the library's own frames with, fresh conversion switches for every test,
// and script calls by name.
#pragma once

#include "EngineTest.h"
#include "Leap.h"
#include "LeapSimulation.h"

#include <string>
#include <vector>

class FLeapTest : public FEngineTest
{
protected:
	virtual void SetUp() override;
	virtual void TearDown() override;

	/** The device plays Frames (each current from its Time on) and device time moves to Seconds. */
	void PlayFrames(const std::vector<LeapSimulation::FFrame>& Frames, double Seconds = 0.0);
	/** Device time moves to Seconds. */
	void SetDeviceTime(double Seconds);
	/** The library's current frame, as a component's connection would read it now. */
	Leap::Frame CurrentFrame();

	/** Calls a script function without parameters by name and returns its object result (null when it has none). */
	static UObject* CallForObject(UObject* Target, const TCHAR* Function);

	/** A connection of the test's own, opened for every test. */
	Leap::Controller* Controller = nullptr;
};

/** Whether Pointer is a live engine object, found among the live objects: a freed one is never read through. */
bool IsLiveObject(const void* Pointer);

/** A reflected property of Object as scripts read it (a failure and a zero value when it is missing or of another type). */
template<typename T>
T ReadProperty(const UObject* Object, const TCHAR* Name)
{
	UProperty* Property = Object ? Object->GetClass()->FindPropertyByName(FName(Name)) : nullptr;
	if (!Property || !TPropertyTraits<T>::Matches(Property))
	{
		ADD_FAILURE() << "no property " << TCHAR_TO_UTF8(Name) << " of that type";
		return T{};
	}
	const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
	if constexpr (std::is_same_v<T, bool>)
	{
		return ((UBoolProperty*)Property)->GetPropertyValue(Value);
	}
	else
	{
		T Result{};
		Property->CopySingleValue(&Result, Value);
		return Result;
	}
}

/** One hand of a device frame, with the fields tests usually set. */
LeapSimulation::FHand MakeHand(int32_t Id, bool bIsLeft, const Leap::Vector& PalmPosition);
/** A frame at device time Time holding Hands. */
LeapSimulation::FFrame MakeFrame(double Time, const std::vector<LeapSimulation::FHand>& Hands = {});
