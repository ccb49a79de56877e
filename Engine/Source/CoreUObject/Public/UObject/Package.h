#pragma once

// UPackage: the top-level object that classes and objects live in ("/Script/<Module>" for a
// module's reflected types, "/Engine/Transient" for objects of no asset).

#include "UObject/UObjectGlobals.h"

class UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject, CLASS_Intrinsic, CASTCLASS_UPackage, CoreUObject, COREUOBJECT_API)
public:
	UPackage(const FObjectInitializer& ObjectInitializer);

	uint32 PackageFlags;

	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(uint32 NewFlags) { PackageFlags &= ~NewFlags; }
	bool HasAnyPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	bool HasAllPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) == FlagsToCheck; }
	uint32 GetPackageFlags() const { return PackageFlags; }

	void SetGuid(FGuid NewGuid) { Guid = NewGuid; }
	FGuid GetGuid() const { return Guid; }

private:
	FGuid Guid;
};

// The package construction function of a module's script package: finds "/Script/<Module>" (made
// when the module's classes registered), stops the program when it is missing, adds the
// compiled-in flag and sets the Guid (the two fixed words, then 0, 0).
UPackage* ConstructCompiledInPackage(const TCHAR* PackageName, uint32 GuidA, uint32 GuidB);

// Defines UPackage* Z_Construct_UPackage_<Module>(), which runs the above once.
#define IMPLEMENT_SCRIPT_PACKAGE(Module, GuidA, GuidB) \
	UPackage* Z_Construct_UPackage_##Module() \
	{ \
		static UPackage* ReturnPackage = nullptr; \
		if (!ReturnPackage) \
		{ \
			ReturnPackage = ConstructCompiledInPackage(TEXT("/Script/" #Module), GuidA, GuidB); \
		} \
		return ReturnPackage; \
	}
