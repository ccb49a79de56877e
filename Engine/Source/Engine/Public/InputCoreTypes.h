// Input keys: a key is a name plus the details the key registry holds for it.
#pragma once

#include "Core.h"

struct FKeyDetails;

/** An input key, identified by name. Its details are looked up in EKeys on first need. */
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
	void ConditionalLookupKeyDetails() const;

	FName KeyName;
	/** Empty until the first query that needs the details; kept while the registry is unchanged. */
	mutable TSharedPtr<FKeyDetails> KeyDetails;
	mutable uint32 KeyDetailsGeneration = 0;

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
	static TSharedPtr<FKeyDetails> GetKeyDetails(const FKey Key);
	static bool IsKeyRegistered(const FKey Key);
	/** Forgets every key a module added, keeping the engine's own (a fresh start between tests). */
	static void RemoveModuleKeysForTesting();
};
