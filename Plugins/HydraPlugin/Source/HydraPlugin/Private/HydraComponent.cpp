#include "HydraComponent.h"

#include "HydraPluginRegistration.h"
#include "HydraSingleController.h"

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
	StopEventHandling();
	Super::OnUnregister();
}

void UHydraComponent::BeginDestroy()
{
	StopEventHandling();
	Super::BeginDestroy();
}

void UHydraComponent::TickComponent(float DeltaTime, enum ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	PollHydra(DeltaTime);
}

IMPLEMENT_STATIC_CLASS_BODY(UHydraComponent)

BEGIN_CLASS_TABLE(UHydraComponent, Z_Construct_UClass_UActorComponent, Z_Construct_UPackage_HydraPlugin)
	.ClassFlags(CLASS_Native | CLASS_DefaultToInstanced)
	.Include(&HydraBlueprintDelegate::AddHostFunctions<ThisTableClass>)
END_CLASS_TABLE()
