#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
	// Holds a reference from outside the object system.
	class FTestHolder : public FGCObject
	{
	public:
		UObject* Held = nullptr;
		virtual void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
	};

	// Whether the pointer is a live object, without touching what it points to.
	bool IsLive(const void* Pointer)
	{
		for (FObjectIterator It; It; ++It)
		{
			if ((const void*)*It == Pointer)
			{
				return true;
			}
		}
		return false;
	}

	UTestWidget* MakeWidget(int32& DestroyCount)
	{
		UTestWidget* Widget = NewObject<UTestWidget>();
		Widget->DestroyCounter = &DestroyCount;
		return Widget;
	}
}

TEST(GarbageCollection, KeepsWhatIsReachableAndFreesTheRest)
{
	CollectGarbage();
	int32 Destroyed = 0;
	UTestWidget* Root = MakeWidget(Destroyed);
	Root->AddToRoot();
	UTestWidget* ByProperty = MakeWidget(Destroyed);
	UTestWidget* ByCollector = MakeWidget(Destroyed);
	UTestWidget* ByHolder = MakeWidget(Destroyed);
	// An object inside another keeps its outer; an outer does not keep what is inside it.
	UTestWidget* Inner = NewObject<UTestWidget>(ByHolder);
	Inner->DestroyCounter = &Destroyed;
	Root->Other = ByProperty;
	Root->Hidden = ByCollector;
	FTestHolder Holder;
	Holder.Held = Inner;
	MakeWidget(Destroyed);
	MakeWidget(Destroyed)->Other = ByProperty;

	const int32 Live = GetNumLiveObjects();
	const FMemoryStats Before = FMemory::GetStats();
	CollectGarbage();
	const FMemoryStats After = FMemory::GetStats();

	EXPECT_EQ(Destroyed, 2);
	EXPECT_EQ(GetNumLiveObjects(), Live - 2);
	EXPECT_EQ(After.Frees - Before.Frees, 2u);
	EXPECT_GE(Before.LiveBytes - After.LiveBytes, 2 * (uint64)sizeof(UTestWidget));
	for (UTestWidget* Kept : { Root, ByProperty, ByCollector, Inner, ByHolder })
	{
		EXPECT_TRUE(IsLive(Kept));
	}

	Root->RemoveFromRoot();
	Holder.Held = nullptr;
	CollectGarbage();
	EXPECT_EQ(Destroyed, 7);
	EXPECT_FALSE(IsLive(Root));
}

TEST(GarbageCollection, ReferencesToPendingKillObjectsAreCleared)
{
	int32 Destroyed = 0;
	UTestWidget* Root = MakeWidget(Destroyed);
	Root->AddToRoot();
	UTestWidget* Doomed = MakeWidget(Destroyed);
	UTestWidget* DoomedInner = NewObject<UTestWidget>(Doomed);
	DoomedInner->DestroyCounter = &Destroyed;
	Root->Other = Doomed;
	Root->Hidden = DoomedInner;
	FTestHolder Holder;
	Holder.Held = Doomed;

	Doomed->MarkPendingKill();
	EXPECT_TRUE(Doomed->IsPendingKill());
	CollectGarbage();

	EXPECT_EQ(Root->Other, nullptr);
	EXPECT_EQ(Root->Hidden, nullptr);
	EXPECT_EQ(Holder.Held, nullptr);
	EXPECT_EQ(Destroyed, 2);
	EXPECT_TRUE(IsLive(Root));
	Root->RemoveFromRoot();
	CollectGarbage();
}

TEST(GarbageCollection, ReflectionDataAndContentClassesStay)
{
	UClass* Content = FContentClassBuilder(TEXT("BP_Survivor"), UTestWidget::StaticClass()).Build();
	ASSERT_NE(Content, nullptr);
	CollectGarbage();
	EXPECT_TRUE(Content->IsValidLowLevel());
	EXPECT_TRUE(UTestWidget::StaticClass()->FindFunctionByName(TEXT("Mix"))->IsValidLowLevel());
	EXPECT_TRUE(GetTransientPackage()->IsValidLowLevel());
	EXPECT_TRUE(UTestWidget::StaticClass()->GetDefaultObject()->IsValidLowLevel());
	EXPECT_NE(FindObject<UEnum>(ANY_PACKAGE, TEXT("ETestMode")), nullptr);
	EXPECT_NE(TBaseStructure<FVector>::Get(), nullptr);
}

TEST(GarbageCollection, KeepFlagsKeepTheirObjects)
{
	int32 Destroyed = 0;
	UTestWidget* Standalone = MakeWidget(Destroyed);
	Standalone->SetFlags(RF_Standalone);
	CollectGarbage(RF_Standalone);
	EXPECT_EQ(Destroyed, 0);
	CollectGarbage();
	EXPECT_EQ(Destroyed, 1);
}
