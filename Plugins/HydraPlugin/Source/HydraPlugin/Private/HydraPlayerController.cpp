#include "HydraPlayerController.h"

#include "HydraHostFunctions.h"
#include "HydraPluginRegistration.h"

AHydraPlayerController::AHydraPlayerController(const FObjectInitializer& ObjectInitializer)
	: APlayerController(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

AHydraPlayerController::~AHydraPlayerController()
{
}

void AHydraPlayerController::BeginPlay()
{
	Super::BeginPlay();

	OwnerObject = this;
	StartEventHandling();
}

void AHydraPlayerController::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	PollHydra(DeltaTime);
}

void AHydraPlayerController::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// A host out of play must not stay the module's receiver.
	StopEventHandling();
	Super::EndPlay(EndPlayReason);
}

void AHydraPlayerController::BeginDestroy()
{
	StopEventHandling();
	Super::BeginDestroy();
}

void AHydraPlayerController::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AHydraPlayerController* This = static_cast<AHydraPlayerController*>(InThis);
	This->AddDelegateReferencedObjects(Collector, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(AHydraPlayerController)
HYDRA_IMPLEMENT_HOST_FUNCTIONS(AHydraPlayerController)

BEGIN_CLASS_TABLE(AHydraPlayerController, Z_Construct_UClass_APlayerController, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native | CLASS_NotPlaceable | CLASS_HasInstancedReference | CLASS_Config)
	.ConfigName(TEXT("Game"))
	.NativeInterface<IHydraInterface>()
	.Function(TEXT("GetHistoricalFrames"), HYDRA_HOST_FUNCTION_FLAGS)
		.Param<int32>(TEXT("controllerId"))
		.Param<int32>(TEXT("historyIndex"))
		.Return<UHydraSingleController*>()
	.Function(TEXT("GetLatestFrame"), HYDRA_HOST_FUNCTION_FLAGS)
		.Param<int32>(TEXT("controllerId"))
		.Return<UHydraSingleController*>()
	.Function(TEXT("IsAvailable"), HYDRA_HOST_FUNCTION_FLAGS)
		.Return<bool>()
END_CLASS_TABLE()
