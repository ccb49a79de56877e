/*
 * Implements the native test classes and registers them for reflection in a script package of
 * their own. The tick component and the tick actor append a line for each engine callback to one
 * shared list, so a test can check the order of calls across objects; the input actor keeps a list
 * of its own with what its bindings received. The shared list grows until a caller empties it.
 */
#include "EngineTestClasses.h"

// The list is made on the first call, so it does not depend on the order of static initialisation.
// It is returned by reference, which lets a caller clear it.
TArray<FString>& TestEvents()
{
	static TArray<FString> Events;
	return Events;
}

IMPLEMENT_SCRIPT_PACKAGE(EngineTests, 0x1F2E3D4Cu, 0x5B6A7988u)

UTestTickComponent::UTestTickComponent(const FObjectInitializer& ObjectInitializer)
	: UActorComponent(ObjectInitializer)
{
	// These switches ask the engine for the callbacks: without bCanEverTick there would be no Tick
	// line, and without bWantsInitializeComponent no InitializeComponent line.
	PrimaryComponentTick.bCanEverTick = true;
	bWantsInitializeComponent = true;
	bAutoActivate = true;
}

void UTestTickComponent::Record(const TCHAR* What) const
{
	const AActor* Owner = GetOwner();
	// Gives "Owner.Component.What", such as "Mover.Comp.Tick", with "None" for a missing owner.
	// The temporary names live until the end of the full expression, so the character pointers
	// stay valid during the formatting.
	TestEvents().Add(FString::Printf(TEXT("%s.%s.%s"), Owner != nullptr ? *Owner->GetName() : TEXT("None"), *GetName(), What));
}

void UTestTickComponent::OnRegister()
{
	Super::OnRegister();
	Record(TEXT("OnRegister"));
}

void UTestTickComponent::OnUnregister()
{
	// Recorded before the base class undoes the registration, the mirror image of OnRegister,
	// which records once the base class is done.
	Record(TEXT("OnUnregister"));
	Super::OnUnregister();
}

void UTestTickComponent::InitializeComponent()
{
	Super::InitializeComponent();
	Record(TEXT("InitializeComponent"));
}

void UTestTickComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	Record(TEXT("Tick"));
}

// Does not go through Record, so its line has two parts instead of three: "Comp.BeginDestroy".
void UTestTickComponent::BeginDestroy()
{
	// The owner may be collected in the same run: only the component's own name is used.
	TestEvents().Add(FString::Printf(TEXT("%s.BeginDestroy"), *GetName()));
	Super::BeginDestroy();
}

// The table names the construct functions of the superclass and the package. The static object
// after it hands over the class's own construct function during static initialisation, before main
// runs.
IMPLEMENT_CLASS(UTestTickComponent, 0x0A0B0C01u)
BEGIN_CLASS_TABLE(UTestTickComponent, Z_Construct_UClass_UActorComponent, Z_Construct_UPackage_EngineTests)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_UTestTickComponent(Z_Construct_UClass_UTestTickComponent, TEXT("UTestTickComponent"));

ATestTickActor::ATestTickActor(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	// This name is the middle part of the component's event lines.
	Component = CreateDefaultSubobject<UTestTickComponent>(TEXT("Comp"));
}

void ATestTickActor::BeginPlay()
{
	// The base class goes first, so whatever gets recorded during its BeginPlay stands before the
	// actor's own line.
	Super::BeginPlay();
	TestEvents().Add(GetName() + TEXT(".BeginPlay"));
}

void ATestTickActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	TestEvents().Add(GetName() + TEXT(".Tick"));
}

void ATestTickActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Recorded before the base class ends play, so the actor's line precedes whatever that call
	// causes.
	TestEvents().Add(GetName() + TEXT(".EndPlay"));
	Super::EndPlay(EndPlayReason);
}

// Component is a plain pointer; listing it as a property is what makes it visible to reflection
// and garbage collection.
IMPLEMENT_CLASS(ATestTickActor, 0x0A0B0C02u)
BEGIN_CLASS_TABLE(ATestTickActor, Z_Construct_UClass_AActor, Z_Construct_UPackage_EngineTests)
	.ClassFlags(CLASS_Native)
	.Property<&ATestTickActor::Component>(TEXT("Component"), CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_ATestTickActor(Z_Construct_UClass_ATestTickActor, TEXT("ATestTickActor"));

ATestInputActor::ATestInputActor(const FObjectInitializer& ObjectInitializer)
	: AActor(ObjectInitializer)
{
}

void ATestInputActor::BeginPlay()
{
	Super::BeginPlay();
	// Player 0's controller must exist before play begins. Without one the lookup gives null,
	// EnableInput creates no InputComponent, and the check below skips the bindings.
	EnableInput(UGameplayStatics::GetPlayerController(this, 0));
	if (InputComponent != nullptr)
	{
		InputComponent->BindAction(FName(TEXT("Grab")), IE_Pressed, this, &ATestInputActor::OnGrabPressed);
		InputComponent->BindAction(FName(TEXT("Grab")), IE_Released, this, &ATestInputActor::OnGrabReleased);
		InputComponent->BindAxis(FName(TEXT("Throttle")), this, &ATestInputActor::OnThrottle);
	}
}

void ATestInputActor::OnGrabPressed()
{
	Received.Add(FString(TEXT("Grab pressed")));
}

void ATestInputActor::OnGrabReleased()
{
	Received.Add(FString(TEXT("Grab released")));
}

// Value arrives already multiplied by the mapping's scale: 0.25 on a key with scale 2 is recorded
// as "Throttle 0.5".
void ATestInputActor::OnThrottle(float Value)
{
	Received.Add(FString::Printf(TEXT("Throttle %g"), Value));
}

IMPLEMENT_CLASS(ATestInputActor, 0x0A0B0C03u)
BEGIN_CLASS_TABLE(ATestInputActor, Z_Construct_UClass_AActor, Z_Construct_UPackage_EngineTests)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_ATestInputActor(Z_Construct_UClass_ATestInputActor, TEXT("ATestInputActor"));

// The Held property makes the holder keep its object reachable for as long as the holder itself is
// reachable.
IMPLEMENT_CLASS(UTestHolder, 0x0A0B0C04u)
BEGIN_CLASS_TABLE(UTestHolder, Z_Construct_UClass_UObject, Z_Construct_UPackage_EngineTests)
	.ClassFlags(CLASS_Native)
	.Property<&UTestHolder::Held>(TEXT("Held"), CPF_Edit | CPF_BlueprintVisible)
END_CLASS_TABLE()
static FCompiledInDefer Z_CompiledInDefer_UClass_UTestHolder(Z_Construct_UClass_UTestHolder, TEXT("UTestHolder"));
