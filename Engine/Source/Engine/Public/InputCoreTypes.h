// Input keys: a key is a name plus the details the key registry holds for it.
#pragma once

#include "Core.h"

struct FKeyDetails;

/**
 * The key registry's entry for one key name: the key's details while EKeys knows the key, else
 * null. Made the first time a key object of that name is built and kept until the program ends,
 * so key objects can point at it.
 */
struct FKeyRegistryEntry
{
	const FKeyDetails* Details = nullptr;
};

/**
 * An input key, identified by name. It points at the registry's entry for its name, which EKeys
 * keeps current as keys are added and removed: a copy is a plain copy and a query looks at the
 * entry, with no lookup in the registry and no reference counting.
 */
struct FKey
{
	FKey();
	FKey(const FName InName);
	FKey(const TCHAR* InName);
	FKey(const char* InName);

	/** True once the key registry knows the key. */
	bool IsValid() const;
	bool IsGamepadKey() const;
	bool IsFloatAxis() const;
	bool IsVectorAxis() const;
	/** The registered display text, or the key name when the key is unknown. */
	FText GetDisplayName() const;
	FString ToString() const;
	FName GetFName() const;

	friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
	friend bool operator!=(const FKey& A, const FKey& B) { return !(A.KeyName == B.KeyName); }
	friend bool operator<(const FKey& A, const FKey& B) { return A.KeyName < B.KeyName; }
	friend uint32 GetTypeHash(const FKey& Key) { return GetTypeHash(Key.KeyName); }

private:
	FORCEINLINE const FKeyDetails* GetDetails() const { return RegistryEntry ? RegistryEntry->Details : nullptr; }

	FName KeyName;
	/** The registry's entry for KeyName; null for a key without a name. */
	const FKeyRegistryEntry* RegistryEntry = nullptr;

	friend struct EKeys;
};

/** What the registry knows about a key: its display text and what kind of input it carries. */
struct FKeyDetails
{
	enum EKeyFlags
	{
		GamepadKey = 0x01,
		MouseButton = 0x02,
		ModifierKey = 0x04,
		NotBlueprintBindableKey = 0x08,
		FloatAxis = 0x10,
		VectorAxis = 0x20,

		NoFlags = 0,
	};

	FKeyDetails(const FKey InKey, const FText& InDisplayName, const uint8 InKeyFlags = 0);

	bool IsGamepadKey() const { return bIsGamepadKey != 0; }
	bool IsFloatAxis() const { return AxisType == EInputAxisType::Float; }
	bool IsVectorAxis() const { return AxisType == EInputAxisType::Vector; }
	FText GetDisplayName() const { return DisplayName; }
	const FKey& GetKey() const { return Key; }

private:
	enum class EInputAxisType : uint8
	{
		None,
		Float,
		Vector,
	};

	FKey Key;
	FText DisplayName;
	uint8 bIsGamepadKey : 1;
	EInputAxisType AxisType;
};

/** The engine's key registry: the engine's own keys plus those modules add at start-up. */
struct EKeys
{
	static const FKey AnyKey;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey SpaceBar;
	static const FKey Enter;
	static const FKey Escape;
	static const FKey Gamepad_LeftX;
	static const FKey Gamepad_LeftY;
	static const FKey Gamepad_RightX;
	static const FKey Gamepad_RightY;
	static const FKey Gamepad_LeftTriggerAxis;
	static const FKey Gamepad_RightTriggerAxis;
	static const FKey Gamepad_FaceButton_Bottom;
	static const FKey Gamepad_FaceButton_Right;
	static const FKey Gamepad_LeftShoulder;
	static const FKey Gamepad_RightShoulder;
	static const FKey Invalid;

	/** Registers the engine's own keys; safe to call more than once. */
	static void Initialize();
	/** Adds a key's details. A key added twice keeps its first details (the engine's warning is logged). */
	static void AddKey(const FKeyDetails& KeyDetails);
	/** Every registered key, in the order the keys were added. */
	static void GetAllKeys(TArray<FKey>& OutKeys);
	static TSharedPtr<FKeyDetails> GetKeyDetails(const FKey Key);
	static bool IsKeyRegistered(const FKey Key);
	/** Forgets every key a module added, keeping the engine's own (a fresh start between tests). */
	static void RemoveModuleKeysForTesting();
};
