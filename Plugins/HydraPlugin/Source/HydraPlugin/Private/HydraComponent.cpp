#include "HydraComponent.h"

#include "HydraHostFunctions.h"
#include "HydraPluginRegistration.h"

UHydraComponent::UHydraComponent(const FObjectInitializer& ObjectInitializer)
	: UActorComponent(ObjectInitializer)
{
	bAutoActivate = true;
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
}

UHydraComponent::~UHydraComponent()
{
}

void UHydraComponent::OnRegister()
{
	Super::OnRegister();

	OwnerObject = this;
	SetInterfaceDelegate(GetOwner());
	StartEventHandling();
}

void UHydraComponent::OnUnregister()
{
	// A component out of its world must not stay the module's receiver.
	StopEventHandling();
	Super::OnUnregister();
}

void UHydraComponent::TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	PollHydra(DeltaTime);
}

void UHydraComponent::BeginDestroy()
{
	StopEventHandling();
	Super::BeginDestroy();
}

void UHydraComponent::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UHydraComponent* This = static_cast<UHydraComponent*>(InThis);
	This->AddDelegateReferencedObjects(Collector, This);
	Super::AddReferencedObjects(InThis, Collector);
}

IMPLEMENT_STATIC_CLASS_BODY(UHydraComponent)
HYDRA_IMPLEMENT_HOST_FUNCTIONS(UHydraComponent)

BEGIN_CLASS_TABLE(UHydraComponent, Z_Construct_UClass_UActorComponent, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native | CLASS_DefaultToInstanced)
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
