/*
 * Drives tests of the controller component with simulated device frames and turns the events that
 * receivers get into text a test can compare. PlaySequence supplies the frames and Tick advances
 * the world; actors of the receiver class pass their events to Record, which appends them to the
 * fixture in Current, and TakeEvents reads them out and clears them. Current is set from the end
 * of SetUp to the start of TearDown.
 */
#include "LeapControllerTestSupport.h"

#include "LeapEventInterface.h"

#include <charconv>
#include <cwchar>

FLeapControllerTest* FLeapControllerTest::Current = nullptr;

void FLeapControllerTest::SetUp()
{
	FLeapTest::SetUp();
	World->BeginPlay();
	Current = this;
}

void FLeapControllerTest::TearDown()
{
	// Cleared first, so that Record drops events raised while the base tears down.
	Current = nullptr;
	FLeapTest::TearDown();
}

UClass* FLeapControllerTest::ReceiverClass()
{
	// Content classes stay for the whole binary.
	static UClass* Class = FContentClassBuilder(TEXT("BP_LeapEventRecorder"), AActor::StaticClass())
							   .Implements(ULeapEventInterface::StaticClass())
							   .HandleAllEvents(&FLeapControllerTest::Record)
							   .Build();
	return Class;
}

AActor* FLeapControllerTest::SpawnActor(const TCHAR* Name, UClass* Class)
{
	FActorSpawnParameters Parameters;
	Parameters.Name = FName(Name);
	AActor* Actor = World->SpawnActor(Class ? Class : ReceiverClass(), Parameters);
	EXPECT_NE(Actor, nullptr);
	return Actor;
}

ULeapController* FLeapControllerTest::AddController(AActor* Owner)
{
	ULeapController* Component = NewObject<ULeapController>(Owner);
	EXPECT_NE(Component, nullptr);
	if (Component)
	{
		Component->RegisterComponent();
	}
	return Component;
}

void FLeapControllerTest::PlaySequence(std::vector<LeapSimulation::FFrame> Frames)
{
	for (size_t Index = 0; Index < Frames.size(); ++Index)
	{
		// Times become 1.0, 2.0, 3.0 and so on, whatever the caller set, in step with the 1.0 that
		// Tick passes.
		Frames[Index].Time = (double)Index + 1.0;
	}
	PlayFrames(Frames, 0.0);
}

void FLeapControllerTest::Tick()
{
	TickFrames(1, 1.0f);
}

std::string FLeapControllerTest::TakeEvents(bool bWithReceivers)
{
	std::string Result;
	for (const FRecordedEvent& Event : Events)
	{
		// The name before the bracket decides: LeapHandMoved(H7) is left out when Hidden holds
		// LeapHandMoved. Hidden events are still cleared below.
		if (!Hidden.count(Event.Text.substr(0, Event.Text.find('('))))
		{
			Result += (Result.empty() ? "" : " ") + (bWithReceivers ? Event.Receiver + ":" : std::string()) + Event.Text;
		}
	}
	Events.clear();
	return Result;
}

bool FLeapControllerTest::SetArgument(FScriptCall& Call, const TCHAR* Name, const FString& Text)
{
	const FName ParamName(Name);
	const UProperty* Param = Call.FindParameter(ParamName);
	if (const UBoolProperty* Bool = Cast<const UBoolProperty>(Param))
	{
		(void)Bool;
		return (Text == TEXT("true") || Text == TEXT("false")) && Call.Set(ParamName, Text == TEXT("true"));
	}
	if (const UByteProperty* Byte = Cast<const UByteProperty>(Param))
	{
		// An enum argument is given by name and passed as its index, so the enum's values must
		// equal their positions. An unknown name gives a negative index, which the next line
		// refuses.
		const int32 Value = Byte->Enum ? Byte->Enum->FindEnumIndex(FName(*Text, FNAME_Find)) : (int32)std::wcstol(*Text, nullptr, 10);
		return Value >= 0 && Call.Set(ParamName, (uint8)Value);
	}
	if (Cast<const UFloatProperty>(Param))
	{
		return Call.Set(ParamName, std::wcstof(*Text, nullptr));
	}
	return Call.Set(ParamName, (int32)std::wcstol(*Text, nullptr, 10));
}

bool FLeapControllerTest::CallByName(UObject* Target, const TCHAR* Function, std::initializer_list<std::pair<const TCHAR*, FString>> Arguments)
{
	FScriptCall Call(Target, FName(Function));
	bool bSet = Call.IsValid();
	for (const auto& Argument : Arguments)
	{
		// After the first failure no further argument is set, and the function is not called.
		bSet = bSet && SetArgument(Call, Argument.first, Argument.second);
	}
	EXPECT_TRUE(bSet) << TCHAR_TO_UTF8(*Call.GetError());
	return bSet && Call.Call();
}

void FLeapControllerTest::Record(UObject* Self, UFunction* Event, void* Parms)
{
	// The receiver class outlives each test, so an event can arrive while no fixture is current.
	if (!Current)
	{
		return;
	}
	FRecordedEvent Recorded;
	Recorded.Receiver = TCHAR_TO_UTF8(*Self->GetName());
	Recorded.Text = std::string(TCHAR_TO_UTF8(*Event->GetName())) + "(";
	bool bFirst = true;
	for (TFieldIterator<UProperty> It(Event, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		std::string Text;
		const void* Value = It->ContainerPtrToValuePtr<void>(Parms);
		if (const UIntProperty* Int = Cast<UIntProperty>(*It))
		{
			Text = std::to_string(Int->GetPropertyValue(Value));
		}
		else if (const UFloatProperty* Float = Cast<UFloatProperty>(*It))
		{
			// to_chars writes the shortest text that reads back as the same float, such as 0.5,
			// and no terminator, so the returned end pointer gives the length.
			char Buffer[32];
			Text.assign(Buffer, std::to_chars(Buffer, Buffer + sizeof(Buffer), Float->GetPropertyValue(Value)).ptr);
		}
		else if (const UObjectPropertyBase* Object = Cast<UObjectPropertyBase>(*It))
		{
			UObject* Argument = Object->GetObjectPropertyValue(Value);
			Recorded.Objects.push_back(Argument);
			const UIntProperty* Id = Argument ? Cast<UIntProperty>(Argument->GetClass()->FindPropertyByName(FName(TEXT("Id")))) : nullptr;
			// An object with Id 7 whose class is named Hand becomes H7; without an integer Id the
			// letter is followed by a question mark. The Id is read now because wrapper objects
			// can be refilled later.
			Text = !Argument ? "null" : std::string(1, (char)Argument->GetClass()->GetName()[0]) + (Id ? std::to_string(Id->GetPropertyValue_InContainer(Argument)) : "?");
		}
		Recorded.Text += (bFirst ? "" : ",") + Text;
		bFirst = false;
	}
	Recorded.Text += ")";
	Current->Events.push_back(Recorded);
	// Runs after the event is stored, so the callback already finds it in Events.
	if (Current->OnEvent)
	{
		Current->OnEvent(Self, TCHAR_TO_UTF8(*Event->GetName()));
	}
}

LeapSimulation::FPointable MakeFinger(float X, float Z, float TouchDistance)
{
	LeapSimulation::FPointable Finger;
	Finger.TipPosition = Leap::Vector(X, 200.0f, Z);
	Finger.Length = 50.0f;
	Finger.TouchDistance = TouchDistance;
	return Finger;
}

LeapSimulation::FFrame MakeSequenceFrame(const std::vector<LeapSimulation::FHand>& Hands, const std::vector<LeapSimulation::FGesture>& Gestures)
{
	// The time of 0.0 holds only until PlaySequence numbers the frames.
	LeapSimulation::FFrame Frame = MakeFrame(0.0, Hands);
	Frame.Gestures = Gestures;
	return Frame;
}

LeapSimulation::FHand MakeStrengthHand(int32 Id, float Grab, float Pinch, bool bIsLeft, const std::vector<LeapSimulation::FPointable>& Fingers)
{
	LeapSimulation::FHand Hand = MakeHand(Id, bIsLeft, Leap::Vector(0.0f, 200.0f, 0.0f));
	Hand.GrabStrength = Grab;
	Hand.PinchStrength = Pinch;
	Hand.Fingers = Fingers;
	return Hand;
}
