#include "HydraPluginActor.h"

#include "HydraHostFunctions.h"
#include "HydraPluginRegistration.h"

AHydraPluginActor::AHydraPluginActor(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

AHydraPluginActor::~AHydraPluginActor()
{
}

void AHydraPluginActor::BeginPlay()
{
	Super::BeginPlay();

	if (APlayerController* PlayerController = UGameplayStatics::GetPlayerController(this, 0))
	{
		EnableInput(PlayerController);
	}
	OwnerObject = this;
	StartEventHandling();
}

void AHydraPluginActor::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	PollHydra(DeltaTime);
}

void AHydraPluginActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// A host out of play must not stay the module's receiver.
	StopEventHandling();
	Super::EndPlay(EndPlayReason);
}

void AHydraPluginActor::BeginDestroy()
{
	StopEventHandling();
	Super::BeginDestroy();
}

void AHydraPluginActor::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	AHydraPluginActor* This = static_cast<AHydraPluginActor*>(InThis);
	This->AddDelegateReferencedObjects(Collector, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(AHydraPluginActor)
HYDRA_IMPLEMENT_HOST_FUNCTIONS(AHydraPluginActor)

BEGIN_CLASS_TABLE(AHydraPluginActor, Z_Construct_UClass_AActor, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native | CLASS_HasInstancedReference)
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
