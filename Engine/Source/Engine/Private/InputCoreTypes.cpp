/*
 * Keeps the registry of input keys and the FKey objects that refer to it. Building a named FKey
 * finds or creates a lasting entry for that name, even when the key is not registered yet; AddKey
 * later stores the key's details and points the entry at them, so keys built earlier need no
 * update. EKeys::Initialize registers the engine's own keys once, and modules can add theirs
 * through AddKey. Removing module keys clears the entries' details but keeps the entries.
 */
#include "InputCoreTypes.h"

DEFINE_LOG_CATEGORY_STATIC(LogInput, Log, All);

namespace
{
	// Keys owns the details through shared pointers, while Entries owns its entries through raw
	// pointers and only borrows the details. It cannot be copied, since two copies would delete
	// the same entries.
	struct FKeyRegistry
	{
		TMap<FName, TSharedPtr<FKeyDetails>> Keys;
		/** Every key name a key object was built with; key objects point at these until exit. */
		TMap<FName, FKeyRegistryEntry*> Entries;
		/** Names of the keys the engine registers itself; these survive a reset. */
		TArray<FName> EngineKeyNames;
		bool bInitialized = false;

		FKeyRegistry() = default;
		FKeyRegistry(const FKeyRegistry&) = delete;
		FKeyRegistry& operator=(const FKeyRegistry&) = delete;
		~FKeyRegistry()
		{
			for (auto& Pair : Entries)
			{
				delete Pair.Value;
			}
		}

		FKeyRegistryEntry* FindOrAddEntry(FName Name)
		{
			// A reference to the map's own slot, so the assignment below stores the new entry
			// without a second lookup.
			FKeyRegistryEntry*& Entry = Entries.FindOrAdd(Name);
			if (Entry == nullptr)
			{
				// Allocated on its own, so its address stays the same when the map grows and moves
				// its slots.
				Entry = new FKeyRegistryEntry();
				const TSharedPtr<FKeyDetails>* Details = Keys.Find(Name);
				// Null for a name that is not registered yet; AddKey fills it in later.
				Entry->Details = Details ? Details->Get() : nullptr;
			}
			return Entry;
		}
	};

	FKeyRegistry& GetKeyRegistry()
	{
		// Built on first use, because the global FKey constants below already need it while static
		// objects are being initialized, before any explicit setup could run.
		static FKeyRegistry Registry;
		return Registry;
	}
}

// These constants only carry names at first. Their details arrive when Initialize runs, so until
// then they are not registered keys.
const FKey EKeys::AnyKey("AnyKey");
const FKey EKeys::LeftMouseButton("LeftMouseButton");
const FKey EKeys::RightMouseButton("RightMouseButton");
const FKey EKeys::SpaceBar("SpaceBar");
const FKey EKeys::Enter("Enter");
const FKey EKeys::Escape("Escape");
const FKey EKeys::Gamepad_LeftX("Gamepad_LeftX");
const FKey EKeys::Gamepad_LeftY("Gamepad_LeftY");
const FKey EKeys::Gamepad_RightX("Gamepad_RightX");
const FKey EKeys::Gamepad_RightY("Gamepad_RightY");
const FKey EKeys::Gamepad_LeftTriggerAxis("Gamepad_LeftTriggerAxis");
const FKey EKeys::Gamepad_RightTriggerAxis("Gamepad_RightTriggerAxis");
const FKey EKeys::Gamepad_FaceButton_Bottom("Gamepad_FaceButton_Bottom");
const FKey EKeys::Gamepad_FaceButton_Right("Gamepad_FaceButton_Right");
const FKey EKeys::Gamepad_LeftShoulder("Gamepad_LeftShoulder");
const FKey EKeys::Gamepad_RightShoulder("Gamepad_RightShoulder");
const FKey EKeys::Invalid(NAME_None);

FKey::FKey()
{
}

// Keys with equal names share one entry. The empty name gets none, so EKeys::Invalid never touches
// the registry.
FKey::FKey(const FName InName)
	: KeyName(InName)
	, RegistryEntry(InName.IsNone() ? nullptr : GetKeyRegistry().FindOrAddEntry(InName))
{
}

FKey::FKey(const TCHAR* InName)
	: FKey(FName(InName))
{
}

FKey::FKey(const char* InName)
	: FKey(FName(InName))
{
}

bool FKey::IsValid() const
{
	// Having a name is not enough: a key without details is not valid.
	return GetDetails() != nullptr;
}

bool FKey::IsGamepadKey() const
{
	const FKeyDetails* Details = GetDetails();
	return Details != nullptr && Details->IsGamepadKey();
}

bool FKey::IsFloatAxis() const
{
	const FKeyDetails* Details = GetDetails();
	return Details != nullptr && Details->IsFloatAxis();
}

bool FKey::IsVectorAxis() const
{
	const FKeyDetails* Details = GetDetails();
	return Details != nullptr && Details->IsVectorAxis();
}

FText FKey::GetDisplayName() const
{
	const FKeyDetails* Details = GetDetails();
	// A key without details is shown by its raw name.
	return Details != nullptr ? Details->GetDisplayName() : FText::FromString(KeyName.ToString());
}

FString FKey::ToString() const
{
	return KeyName.ToString();
}

FName FKey::GetFName() const
{
	return KeyName;
}

FKeyDetails::FKeyDetails(const FKey InKey, const FText& InDisplayName, const uint8 InKeyFlags)
	: Key(InKey)
	, DisplayName(InDisplayName)
	, bIsGamepadKey((InKeyFlags & GamepadKey) != 0)
	, AxisType(EInputAxisType::None)
{
	if ((InKeyFlags & FloatAxis) != 0)
	{
		// A key is one kind of axis at most; the engine refuses both at once.
		ensureMsgf((InKeyFlags & VectorAxis) == 0, TEXT("Key %s cannot be both a float and a vector axis"), *InKey.ToString());
		// With both axis flags set, the key ends up as a float axis, since the vector flag is
		// tested only in the other branch.
		AxisType = EInputAxisType::Float;
	}
	else if ((InKeyFlags & VectorAxis) != 0)
	{
		AxisType = EInputAxisType::Vector;
	}
}

void EKeys::Initialize()
{
	FKeyRegistry& Registry = GetKeyRegistry();
	if (Registry.bInitialized)
	{
		return;
	}
	// Stays set when module keys are removed, so a later call does not add the engine's keys
	// again.
	Registry.bInitialized = true;

	struct FEngineKey
	{
		const FKey* Key;
		const TCHAR* DisplayName;
		uint8 Flags;
	};
	const FEngineKey EngineKeys[] = {
		{ &AnyKey, TEXT("Any Key"), 0 },
		{ &LeftMouseButton, TEXT("Left Mouse Button"), FKeyDetails::MouseButton },
		{ &RightMouseButton, TEXT("Right Mouse Button"), FKeyDetails::MouseButton },
		{ &SpaceBar, TEXT("Space Bar"), 0 },
		{ &Enter, TEXT("Enter"), 0 },
		{ &Escape, TEXT("Escape"), 0 },
		{ &Gamepad_LeftX, TEXT("Gamepad Left Thumbstick X-Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis },
		{ &Gamepad_LeftY, TEXT("Gamepad Left Thumbstick Y-Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis },
		{ &Gamepad_RightX, TEXT("Gamepad Right Thumbstick X-Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis },
		{ &Gamepad_RightY, TEXT("Gamepad Right Thumbstick Y-Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis },
		{ &Gamepad_LeftTriggerAxis, TEXT("Gamepad Left Trigger Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis },
		{ &Gamepad_RightTriggerAxis, TEXT("Gamepad Right Trigger Axis"), FKeyDetails::GamepadKey | FKeyDetails::FloatAxis },
		{ &Gamepad_FaceButton_Bottom, TEXT("Gamepad Face Button Bottom"), FKeyDetails::GamepadKey },
		{ &Gamepad_FaceButton_Right, TEXT("Gamepad Face Button Right"), FKeyDetails::GamepadKey },
		{ &Gamepad_LeftShoulder, TEXT("Gamepad Left Shoulder"), FKeyDetails::GamepadKey },
		{ &Gamepad_RightShoulder, TEXT("Gamepad Right Shoulder"), FKeyDetails::GamepadKey },
	};
	for (const FEngineKey& EngineKey : EngineKeys)
	{
		AddKey(FKeyDetails(*EngineKey.Key, FText::FromString(FString(EngineKey.DisplayName)), EngineKey.Flags));
		// Recorded even if AddKey refused the key because its name was taken, so
		// RemoveModuleKeysForTesting spares that name either way.
		Registry.EngineKeyNames.Add(EngineKey.Key->GetFName());
	}
}

void EKeys::AddKey(const FKeyDetails& KeyDetails)
{
	const FKey& Key = KeyDetails.GetKey();
	if (Key.GetFName().IsNone())
	{
		UE_LOG(LogInput, Warning, TEXT("EKeys::AddKey: a key needs a name"));
		return;
	}
	FKeyRegistry& Registry = GetKeyRegistry();
	// The first registration wins; a second one with the same name logs a warning and changes
	// nothing.
	if (Registry.Keys.Contains(Key.GetFName()))
	{
		UE_LOG(LogInput, Warning, TEXT("Adding duplicate key %s"), *Key.ToString());
		return;
	}
	// The registry keeps its own heap copy, so the caller may pass a temporary, as Initialize
	// does.
	TSharedPtr<FKeyDetails> Details = MakeShareable(new FKeyDetails(KeyDetails));
	Registry.Keys.Add(Key.GetFName(), Details);
	// Existing FKey objects share this entry, so setting its details here reaches keys that were
	// built before the registration.
	Registry.FindOrAddEntry(Key.GetFName())->Details = Details.Get();
}

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	// In the order the keys were added.
	OutKeys.Reset();
	for (const auto& Pair : GetKeyRegistry().Keys)
	{
		OutKeys.Add(FKey(Pair.Key));
	}
}

TSharedPtr<FKeyDetails> EKeys::GetKeyDetails(const FKey Key)
{
	if (const TSharedPtr<FKeyDetails>* Details = GetKeyRegistry().Keys.Find(Key.GetFName()))
	{
		// Sharing the pointer keeps the details alive for the caller even if the key is removed
		// later.
		return *Details;
	}
	return TSharedPtr<FKeyDetails>();
}

bool EKeys::IsKeyRegistered(const FKey Key)
{
	return GetKeyRegistry().Keys.Contains(Key.GetFName());
}

void EKeys::RemoveModuleKeysForTesting()
{
	FKeyRegistry& Registry = GetKeyRegistry();
	// Names are collected first, because removing from the map while iterating over it is not
	// allowed.
	TArray<FName> ModuleKeys;
	for (const auto& Pair : Registry.Keys)
	{
		if (!Registry.EngineKeyNames.Contains(Pair.Key))
		{
			ModuleKeys.Add(Pair.Key);
		}
	}
	for (const FName& Name : ModuleKeys)
	{
		// Cleared before the map drops its details, which may free them; otherwise the entry would
		// keep a dangling pointer. The entry itself must stay, since FKey objects may still point
		// at it.
		Registry.FindOrAddEntry(Name)->Details = nullptr;
		Registry.Keys.Remove(Name);
	}
}
