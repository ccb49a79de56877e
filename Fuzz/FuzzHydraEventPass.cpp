// Raw device records through the motion-controller event pass: each 416 bytes of the input are
// one frame the device library returns, ticked through a Hydra actor whose content subclass
// handles every event and reads every argument.
#include "Engine.h"
#include "EngineSetup.h"
#include "HydraPluginActor.h"
#include "SixenseLibrary.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>

namespace
{
using FSetFrame = void (*)(const FSixenseFrameRecord*);

// What a content handler does with an event: reads every parameter, objects property by property.
void ReadEveryArgument(UObject*, UFunction* Function, void* Parms)
{
	FString Text;
	for (TFieldIterator<UProperty> It(Function); It; ++It)
	{
		It->ExportTextItem(Text, It->ContainerPtrToValuePtr<void>(Parms));
		const UObjectPropertyBase* ObjectProperty = Cast<const UObjectPropertyBase>(*It);
		const UObject* Object = ObjectProperty != nullptr ? ObjectProperty->GetObjectPropertyValue_InContainer(Parms) : nullptr;
		if (Object != nullptr)
		{
			for (TFieldIterator<UProperty> Member(Object->GetClass()); Member; ++Member)
			{
				Member->ExportTextItem(Text, Member->ContainerPtrToValuePtr<void>(Object));
			}
		}
	}
}

struct FHydraFuzzGame
{
	FHydraFuzzGame()
	{
		FEngineSetup::PreInit();
		// The module opens this same file, so both see one library and one record.
		const FString Library = FPaths::ConvertRelativePathToFull(FPaths::Combine(*FPaths::GameDir(), TEXT("Binaries/Win64/sixense_x64.dll")));
		void* Handle = dlopen(TCHAR_TO_UTF8(*Library), RTLD_NOW);
		SetFrame = Handle != nullptr ? reinterpret_cast<FSetFrame>(dlsym(Handle, "FuzzSixense_SetFrame")) : nullptr;
		if (SetFrame == nullptr || FModuleManager::Get().LoadModule(FName(TEXT("HydraPlugin"))) == nullptr)
		{
			__builtin_trap();
		}
		UWorld* World = UWorld::CreateWorld(FName(TEXT("FuzzWorld")));
		World->SpawnPlayerController(APlayerController::StaticClass());
		UClass* Receiver = FContentClassBuilder(TEXT("BP_FuzzHydraReceiver"), AHydraPluginActor::StaticClass()).HandleAllEvents(&ReadEveryArgument).Build();
		if (Receiver == nullptr || World->SpawnActor(Receiver, FActorSpawnParameters()) == nullptr)
		{
			__builtin_trap();
		}
		World->BeginPlay();
	}

	FSetFrame SetFrame = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static FHydraFuzzGame Game;
	constexpr size_t MaxFrames = 64;
	for (size_t Offset = 0, Frames = 0; Offset < Size && Frames < MaxFrames; Offset += sizeof(FSixenseFrameRecord), ++Frames)
	{
		FSixenseFrameRecord Frame = {};
		std::memcpy(&Frame, Data + Offset, std::min(sizeof(Frame), Size - Offset));
		Game.SetFrame(&Frame);
		FEngineSetup::Tick(1.f / 60.f);
	}
	return 0;
}
