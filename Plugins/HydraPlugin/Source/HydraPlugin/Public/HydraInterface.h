// The interface through which content receives the Hydra events: UHydraInterface is its class,
// IHydraInterface its native side with one Execute_ dispatcher per event.
#pragma once

#include "CoreUObject.h"
#include "HydraEvents.h"

class UHydraSingleController;

class UHydraInterface : public UInterface
{
	DECLARE_CLASS(UHydraInterface, UInterface, CLASS_Intrinsic | CLASS_Interface | CLASS_Abstract | CLASS_MinimalAPI, CASTCLASS_None,
		HydraPlugin, NO_API)
	DECLARE_WITHIN(UObject)
public:
	UHydraInterface(const FObjectInitializer& ObjectInitializer);
	virtual ~UHydraInterface();
};

class IHydraInterface : public IInterface
{
public:
	typedef UHydraInterface UClassType;

	virtual ~IHydraInterface() {}
	/** The implementing object: each implementing class returns itself. */
	virtual UObject* _getUObject() const = 0;
	virtual UObject* GetHydraInterfaceObject() = 0;
	virtual FString ToString();

	// The events. Content implements them; native code raises them with the Execute_ dispatchers,
	// and calling one of these members directly stops the program.
	HYDRA_INTERFACE_EVENTS(DECLARE_INTERFACE_EVENT)
};
