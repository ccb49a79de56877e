#include "FHydraPlugin.h"

#include "Engine.h"
#include "Framework/Application/SlateApplication.h"
#include "HydraEventHandler.h"
#include "HydraFrameBuffers.h"

IMPLEMENT_MODULE(FHydraPlugin, HydraPlugin)

// The device library's entry points; null until start-up resolves them.
static FSixenseInitFunction HydraInit = nullptr;
static FSixenseExitFunction HydraExit = nullptr;
static FSixenseGetAllNewestDataFunction HydraGetAllNewestData = nullptr;

//////////////////////////////////////////////////////////////////////////
// Input keys

// The 17 keys one controller feeds, in registration order: Key(Member, LocalizationSuffix,
// DisplaySuffix, Flags). The key's name is "Hydra", the side and the member's name.
#define HYDRA_KEY_LIST(Key) \
	Key(JoystickX, "JoystickX", "Joystick X", FloatAxis) \
	Key(JoystickY, "JoystickY", "Joystick Y", FloatAxis) \
	Key(JoystickClick, "JoystickClick", "Joystick Click", GamepadKey) \
	Key(B1, "B1", "B1", GamepadKey) \
	Key(B2, "B2", "B2", GamepadKey) \
	Key(B3, "B3", "B3", GamepadKey) \
	Key(B4, "B4", "B4", GamepadKey) \
	Key(Start, "Start", "Start", GamepadKey) \
	Key(Trigger, "Trigger", "Trigger", FloatAxis) \
	/* The trigger's button key is shown and localised as the click. */ \
	Key(TriggerAxis, "TriggerClick", "Trigger Click", GamepadKey) \
	Key(Bumper, "Bumper", "Bumper", GamepadKey) \
	Key(MotionX, "MotionX", "Motion X", FloatAxis) \
	Key(MotionY, "MotionY", "Motion Y", FloatAxis) \
	Key(MotionZ, "MotionZ", "Motion Z", FloatAxis) \
	Key(RotationPitch, "RotationPitch", "Rotation Pitch", FloatAxis) \
	Key(RotationYaw, "RotationYaw", "Rotation Yaw", FloatAxis) \
	Key(RotationRoll, "RotationRoll", "Rotation Roll", FloatAxis)

struct FHydraKeySet
{
#define HYDRA_KEY_MEMBER(Member, ...) FKey Member;
	HYDRA_KEY_LIST(HYDRA_KEY_MEMBER)
#undef HYDRA_KEY_MEMBER
};

// A controller whose which-hand value is 1 feeds the left set; every other value the right set.
#define HYDRA_KEY_OF_LEFT(Member, ...) FKey("HydraLeft" #Member),
#define HYDRA_KEY_OF_RIGHT(Member, ...) FKey("HydraRight" #Member),
static const FHydraKeySet HydraLeftKeys = { HYDRA_KEY_LIST(HYDRA_KEY_OF_LEFT) };
static const FHydraKeySet HydraRightKeys = { HYDRA_KEY_LIST(HYDRA_KEY_OF_RIGHT) };
#undef HYDRA_KEY_OF_LEFT
#undef HYDRA_KEY_OF_RIGHT

/** Details of one key of a set: where it sits, its localisation key and display text after the side. */
struct FHydraKeyRow
{
	FKey FHydraKeySet::*Key;
	const TCHAR* LocalizationSuffix;
	const TCHAR* DisplaySuffix;
	uint8 Flags;
};

#define HYDRA_KEY_ROW(Member, LocalizationSuffix, DisplaySuffix, Flags) \
	{ &FHydraKeySet::Member, TEXT(LocalizationSuffix), TEXT(DisplaySuffix), FKeyDetails::Flags },
static const FHydraKeyRow HydraKeyRows[] = { HYDRA_KEY_LIST(HYDRA_KEY_ROW) };
#undef HYDRA_KEY_ROW

void RegisterHydraKeys()
{
	struct FSide
	{
		const FHydraKeySet* Keys;
		const TCHAR* Name;
	};
	const FSide Sides[] = { { &HydraLeftKeys, TEXT("Left") }, { &HydraRightKeys, TEXT("Right") } };
	for (const FSide& Side : Sides)
	{
		for (const FHydraKeyRow& Row : HydraKeyRows)
		{
			const FString LocalizationKey = FString(TEXT("Hydra")) + Side.Name + Row.LocalizationSuffix;
			const FString DisplayText = FString(TEXT("Hydra ")) + Side.Name + TEXT(" ") + Row.DisplaySuffix;
			EKeys::AddKey(FKeyDetails(Side.Keys->*Row.Key,
				FText::CreateLocalized(TEXT("HydraPlugin"), *LocalizationKey, *DisplayText), Row.Flags));
		}
	}
}

//////////////////////////////////////////////////////////////////////////
// Module start-up and shut-down

void FHydraPlugin::StartupModule()
{
	UE_LOG(LogClass, Log, TEXT("Attempting to startup Hydra Module."));

	// A module made again after an earlier one shut down must not reach that one's library.
	HydraInit = nullptr;
	HydraExit = nullptr;
	HydraGetAllNewestData = nullptr;

	Buffers = HydraFrameBuffers::Create();
	if (!Buffers)
	{
		UE_LOG(LogClass, Error, TEXT("Hydra buffers could not be allocated, Hydra Unavailable."));
		return;
	}

	const TCHAR* LibraryName = TEXT("sixense_x64.dll");
	const FString BinariesDir = FPaths::Combine(*FPaths::GameDir(), TEXT("Binaries"));
	const FString LibraryPath = FPaths::ConvertRelativePathToFull(FPaths::Combine(*BinariesDir, TEXT("Win64"), LibraryName));

	if (!FPaths::FileExists(LibraryPath))
	{
		UE_LOG(LogClass, Error, TEXT("%s File is missing (Did you copy Binaries into project root?)! Hydra Unavailable."), LibraryName);
		return;
	}

	DllHandle = FPlatformProcess::GetDllHandle(*LibraryPath);
	if (!DllHandle)
	{
		UE_LOG(LogClass, Error, TEXT("GetDllHandle failed, Hydra Unavailable."));
		UE_LOG(LogClass, Error, TEXT("Full path debug: %s."), *LibraryPath);
		return;
	}

	HydraInit = (FSixenseInitFunction)FPlatformProcess::GetDllExport(DllHandle, TEXT("sixenseInit"));
	HydraExit = (FSixenseExitFunction)FPlatformProcess::GetDllExport(DllHandle, TEXT("sixenseExit"));
	HydraGetAllNewestData = (FSixenseGetAllNewestDataFunction)FPlatformProcess::GetDllExport(DllHandle, TEXT("sixenseGetAllNewestData"));

	// An unresolved start-up entry point counts as a failed start-up.
	const bool bAvailable = HydraInit && HydraInit() == 0;
	Buffers->LatestFrame->bAvailable = bAvailable;

	if (bAvailable)
	{
		UE_LOG(LogClass, Log, TEXT("Hydra Available."));
		RegisterHydraKeys();
	}
	else
	{
		UE_LOG(LogClass, Log, TEXT("Hydra Unavailable."));
	}
}

void FHydraPlugin::ShutdownModule()
{
	bool bExited = false;
	int32 ExitResult = -1;
	if (HydraExit)
	{
		ExitResult = HydraExit();
		bExited = true;
	}
	if (DllHandle)
	{
		FPlatformProcess::FreeDllHandle(DllHandle);
		DllHandle = nullptr;
	}
	HydraInit = nullptr;
	HydraExit = nullptr;
	HydraGetAllNewestData = nullptr;

	if (bExited && ExitResult == 0)
	{
		UE_LOG(LogClass, Log, TEXT("Hydra Clean shutdown."));
	}

	// No handler, bound or bound earlier, may keep reading records that are about to be freed;
	// their hosts may outlive this module when it is reloaded.
	for (HydraEventHandler* Holder : RecordHolders)
	{
		Holder->LatestFrame = nullptr;
		Holder->HistoryFrames = nullptr;
	}
	RecordHolders.Empty();
	EventHandler = nullptr;
	HydraFrameBuffers::Destroy(Buffers);
	Buffers = nullptr;
}

void FHydraPlugin::BindEventHandler(HydraEventHandler* Handler)
{
	EventHandler = Handler;
	if (Handler && Buffers)
	{
		Handler->LatestFrame = Buffers->LatestFrame;
		Handler->HistoryFrames = Buffers->HistoryFrames;
		RecordHolders.AddUnique(Handler);
	}
}

void FHydraPlugin::UnbindEventHandler(HydraEventHandler* Handler)
{
	if (!Handler)
	{
		return;
	}
	if (EventHandler == Handler)
	{
		EventHandler = nullptr;
	}
	RecordHolders.Remove(Handler);
}

//////////////////////////////////////////////////////////////////////////
// Poll and event pass

void FHydraPlugin::PollHydra(float DeltaTime)
{
	if (!HydraGetAllNewestData || !Buffers)
	{
		return;
	}
	if (HydraGetAllNewestData(Buffers->AllData) == -1)
	{
		UE_LOG(LogClass, Error, TEXT("Hydra Error! Failed to get freshest data."));
		return;
	}
	if (!Buffers->LatestFrame->bAvailable)
	{
		UE_LOG(LogClass, Log, TEXT("Collector data not available."));
		return;
	}
	Buffers->Convert();
	if (EventHandler)
	{
		RunEventPass(DeltaTime);
	}
}

namespace HydraEventPass
{
	// Constants of the pass, in single precision.
	static constexpr float TriggerThreshold = 0.5f;
	static constexpr float MotionScale = 0.005f;
	static constexpr float PitchScale = 1.f / 90.f;
	static constexpr float YawRollScale = 1.f / 180.f;

	/** A value changed since the previous frame; a NaN on either side counts as unchanged. */
	static FORCEINLINE bool Changed(float New, float Old)
	{
		return !FMath::IsNaN(New) && !FMath::IsNaN(Old) && New != Old;
	}

	/** A motion input: clamped to -1..1, NaN giving -1. */
	static FORCEINLINE float MotionValue(float Position)
	{
		const float Scaled = Position * MotionScale;
		return FMath::IsNaN(Scaled) ? -1.f : FMath::Clamp(Scaled, -1.f, 1.f);
	}

	/**
	 * The rates a frame time gives, when both are finite: a frame time that is zero, negative or
	 * not finite, or so small that its rate or squared rate overflows (about 5e-20 and below),
	 * gives no motion rather than infinities.
	 */
	static FORCEINLINE bool UsableFrameTime(float DeltaTime, float& OutRate, float& OutSquaredRate)
	{
		if (!(DeltaTime > 0.f) || !FMath::IsFinite(DeltaTime))
		{
			return false;
		}
		OutRate = 1.f / DeltaTime;
		OutSquaredRate = 1.f / (DeltaTime * DeltaTime);
		return FMath::IsFinite(OutRate) && FMath::IsFinite(OutSquaredRate);
	}

	typedef void (HydraEventHandler::*FButtonEvent)(int32);

	/** One button: its bit, its events and its key, in the order the pass tests them. */
	struct FButtonRow
	{
		uint32 Mask;
		FButtonEvent Pressed;
		FButtonEvent Released;
		FKey FHydraKeySet::*Key;
	};

	static const FButtonRow Buttons[] = {
		{ EHydraButton::Bumper, &HydraEventHandler::BumperPressed, &HydraEventHandler::BumperReleased, &FHydraKeySet::Bumper },
		{ EHydraButton::B1, &HydraEventHandler::B1Pressed, &HydraEventHandler::B1Released, &FHydraKeySet::B1 },
		{ EHydraButton::B2, &HydraEventHandler::B2Pressed, &HydraEventHandler::B2Released, &FHydraKeySet::B2 },
		{ EHydraButton::B3, &HydraEventHandler::B3Pressed, &HydraEventHandler::B3Released, &FHydraKeySet::B3 },
		{ EHydraButton::B4, &HydraEventHandler::B4Pressed, &HydraEventHandler::B4Released, &FHydraKeySet::B4 },
		{ EHydraButton::Start, &HydraEventHandler::StartPressed, &HydraEventHandler::StartReleased, &FHydraKeySet::Start },
		{ EHydraButton::JoystickClick, &HydraEventHandler::JoystickPressed, &HydraEventHandler::JoystickReleased, &FHydraKeySet::JoystickClick },
	};

	// Every Hydra controller reports as controller id 0; the key set tells the two apart.
	static FORCEINLINE void Analog(const FKey& Key, float Value)
	{
		FSlateApplication::Get().OnControllerAnalog(Key, 0, Value);
	}
	static FORCEINLINE void Press(const FKey& Key)
	{
		FSlateApplication::Get().OnControllerButtonPressed(Key, 0, false);
	}
	static FORCEINLINE void Release(const FKey& Key)
	{
		FSlateApplication::Get().OnControllerButtonReleased(Key, 0, false);
	}
}

// The bound handler is looked up anew for every call: a script may bind another host, or end its
// own, while the pass runs.
#define HYDRA_NOTIFY(Call) \
	do \
	{ \
		if (EventHandler) \
		{ \
			EventHandler->Call; \
		} \
	} while (0)

void FHydraPlugin::RunPlugTest(bool& bPlugTestPending)
{
	if (!bPlugTestPending)
	{
		return;
	}
	const int32 NewCount = Buffers->LatestFrame->EnabledCount;
	if (NewCount == Buffers->HistoryFrames[0].EnabledCount)
	{
		return;
	}
	if (NewCount == 2)
	{
		HYDRA_NOTIFY(PluggedIn());
		bPlugTestPending = false;
	}
	else if (NewCount == 0)
	{
		HYDRA_NOTIFY(Unplugged());
		bPlugTestPending = false;
	}
}

void FHydraPlugin::RunEventPass(float DeltaTime)
{
	// Entries 0 to 8 become 1 to 9, as whole records, in one move.
	FHydraFrameRecord* History = Buffers->HistoryFrames;
	FMemory::Memmove(&History[1], &History[0], sizeof(FHydraFrameRecord) * (HYDRA_HISTORY_LENGTH - 1));

	bool bPlugTestPending = true;
	for (int32 Controller = 0; Controller < HYDRA_USED_CONTROLLERS; ++Controller)
	{
		UpdateController(Controller, Buffers->LatestFrame->Controllers[Controller], History[0].Controllers[Controller],
			bPlugTestPending, DeltaTime);
	}

	History[0] = *Buffers->LatestFrame;
}

void FHydraPlugin::UpdateController(int32 Controller, FHydraControllerRecord& New, const FHydraControllerRecord& Old,
	bool& bPlugTestPending, float DeltaTime)
{
	using namespace HydraEventPass;

	if (!New.bEnabled)
	{
		if (Old.bEnabled)
		{
			RunPlugTest(bPlugTestPending);
			HYDRA_NOTIFY(ControllerDisabled(Controller));
		}
		return;
	}

	if (!Old.bEnabled)
	{
		RunPlugTest(bPlugTestPending);
		HYDRA_NOTIFY(ControllerEnabled(Controller));
	}

	if (New.bIsDocked != Old.bIsDocked)
	{
		if (New.bIsDocked)
		{
			HYDRA_NOTIFY(Docked(Controller));
		}
		else
		{
			HYDRA_NOTIFY(Undocked(Controller));
		}
	}

	// The record's own which-hand value: a handler that ends its host mid-pass must not move the
	// rest of this controller's input to the other set.
	const bool bLeft = New.WhichHand == 1;
	const FHydraKeySet& Keys = bLeft ? HydraLeftKeys : HydraRightKeys;

	New.bTriggerPressed = New.Trigger >= TriggerThreshold;
	if (Changed(New.Trigger, Old.Trigger))
	{
		HYDRA_NOTIFY(TriggerChanged(Controller, New.Trigger));
		Analog(Keys.Trigger, New.Trigger);
		if (New.bTriggerPressed != Old.bTriggerPressed)
		{
			if (New.bTriggerPressed)
			{
				HYDRA_NOTIFY(AnyButtonPressed(Controller));
				HYDRA_NOTIFY(TriggerPressed(Controller));
				Press(Keys.TriggerAxis);
			}
			else
			{
				HYDRA_NOTIFY(TriggerReleased(Controller));
				Release(Keys.TriggerAxis);
			}
		}
	}

	for (const FButtonRow& Button : Buttons)
	{
		const bool bDown = (New.Buttons & Button.Mask) != 0;
		const bool bWasDown = (Old.Buttons & Button.Mask) != 0;
		if (bDown && !bWasDown)
		{
			HYDRA_NOTIFY(AnyButtonPressed(Controller));
			if (EventHandler)
			{
				(EventHandler->*Button.Pressed)(Controller);
			}
			Press(Keys.*Button.Key);
		}
		else if (!bDown && bWasDown)
		{
			if (EventHandler)
			{
				(EventHandler->*Button.Released)(Controller);
			}
			Release(Keys.*Button.Key);
		}
	}

	if (Changed(New.Joystick.X, Old.Joystick.X) || Changed(New.Joystick.Y, Old.Joystick.Y))
	{
		HYDRA_NOTIFY(JoystickMoved(Controller, New.Joystick));
		Analog(Keys.JoystickX, New.Joystick.X);
		Analog(Keys.JoystickY, New.Joystick.Y);
	}

	float Rate = 0.f;
	float SquaredRate = 0.f;
	if (UsableFrameTime(DeltaTime, Rate, SquaredRate))
	{
		New.Velocity = (New.Position - Old.Position) * Rate;
		New.Acceleration = (New.Velocity - Old.Velocity) * Rate;
		New.AngularVelocity = (New.Quat - Old.Quat).Rotator() * SquaredRate;
	}
	else
	{
		New.Velocity = FVector::ZeroVector;
		New.Acceleration = FVector::ZeroVector;
		New.AngularVelocity = FRotator::ZeroRotator;
	}

	if (!New.bIsDocked)
	{
		// Copies, so that nothing a handler does reaches the records.
		const FVector Position = New.Position;
		const FVector Velocity = New.Velocity;
		const FVector Acceleration = New.Acceleration;
		const FRotator Rotation = New.Rotation;
		const FRotator AngularVelocity = New.AngularVelocity;
		HYDRA_NOTIFY(ControllerMoved(Controller, Position, Velocity, Acceleration, Rotation, AngularVelocity));

		Analog(Keys.MotionX, MotionValue(Position.X));
		Analog(Keys.MotionY, MotionValue(Position.Y));
		Analog(Keys.MotionZ, MotionValue(Position.Z));
		Analog(Keys.RotationPitch, Rotation.Pitch * PitchScale);
		Analog(Keys.RotationYaw, Rotation.Yaw * YawRollScale);
		Analog(Keys.RotationRoll, Rotation.Roll * YawRollScale);
	}
}

#undef HYDRA_NOTIFY
