#pragma once

// FRotator: an orientation in degrees. Pitch turns about the right axis (Y, nose up positive),
// Yaw about the up axis (Z, towards +Y positive), Roll about the forward axis (X).

#include "Vector.h"

struct FQuat;

struct FRotator
{
	float Pitch;
	float Yaw;
	float Roll;

	static const FRotator ZeroRotator;

	FORCEINLINE FRotator() : Pitch(0.f), Yaw(0.f), Roll(0.f) {}
	explicit FORCEINLINE FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
	FORCEINLINE FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
	explicit FRotator(const FQuat& Quat);

	FORCEINLINE FRotator operator+(const FRotator& R) const { return FRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
	FORCEINLINE FRotator operator-(const FRotator& R) const { return FRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
	FORCEINLINE FRotator operator*(float Scale) const { return FRotator(Pitch * Scale, Yaw * Scale, Roll * Scale); }
	FORCEINLINE FRotator& operator*=(float Scale) { Pitch *= Scale; Yaw *= Scale; Roll *= Scale; return *this; }
	FORCEINLINE FRotator& operator+=(const FRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
	FORCEINLINE FRotator& operator-=(const FRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
	FORCEINLINE bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
	FORCEINLINE bool operator!=(const FRotator& R) const { return !(*this == R); }

	FORCEINLINE bool IsZero() const { return ClampAxis(Pitch) == 0.f && ClampAxis(Yaw) == 0.f && ClampAxis(Roll) == 0.f; }
	bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
	// Same orientation axis by axis, allowing for whole turns.
	bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
	FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }
	FORCEINLINE FRotator Add(float DeltaPitch, float DeltaYaw, float DeltaRoll)
	{
		Pitch += DeltaPitch;
		Yaw += DeltaYaw;
		Roll += DeltaRoll;
		return *this;
	}

	// The same rotation as a unit quaternion.
	FQuat Quaternion() const;
	FVector RotateVector(const FVector& V) const;

	// Each axis in 0..360, or in -180..180.
	FRotator Clamp() const { return FRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
	FRotator GetNormalized() const { return FRotator(NormalizeAxis(Pitch), NormalizeAxis(Yaw), NormalizeAxis(Roll)); }
	FRotator GetDenormalized() const { return Clamp(); }
	void Normalize() { *this = GetNormalized(); }

	// An angle in degrees brought into 0..360 (360 excluded).
	static float ClampAxis(float Angle);
	// An angle in degrees brought into -180..180 (-180 excluded).
	static float NormalizeAxis(float Angle);

	FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll); }
};

FORCEINLINE FRotator operator*(float Scale, const FRotator& R) { return R * Scale; }
