/*
 * Checks which objects a collection frees and which it keeps. Tests link widgets through roots,
 * references, outers and holders outside the object system, run CollectGarbage, and read the
 * counters and log that the widgets write to on destruction. Those counters and logs are locals of
 * the tests, so a widget that points at one has to be collected before its test returns.
 */
#include "TestClasses.h"

#include <gtest/gtest.h>

namespace
{
	// Holds a reference from outside the object system.
	class FTestHolder : public FGCObject
	{
	public:
		UObject* Held = nullptr;
		// Held goes in by reference, so the collector can both see the object and write null back,
		// as happens when the object is pending kill.
		virtual void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Held); }
	};

	// Counts its reports; a holder called after it is gone shows here (and to AddressSanitizer).
	class FCountingHolder : public FGCObject
	{
	public:
		explicit FCountingHolder(int32* InCalls) : Calls(InCalls) {}
		virtual void AddReferencedObjects(FReferenceCollector&) override { ++*Calls; }
		int32* Calls;
	};

	// Destroys another holder while it reports.
	class FDeletingHolder : public FGCObject
	{
	public:
		FGCObject* ToDelete = nullptr;
		virtual void AddReferencedObjects(FReferenceCollector&) override
		{
			delete ToDelete;
			// The next collection asks this holder again; with null here, that delete does
			// nothing.
			ToDelete = nullptr;
		}
	};

	UTestWidget* MakeWidget(int32& DestroyCount)
	{
		UTestWidget* Widget = NewObject<UTestWidget>();
		Widget->DestroyCounter = &DestroyCount;
		return Widget;
	}
}

TEST(GarbageCollection, KeepsWhatIsReachableAndFreesTheRest)
{
	// Garbage left by earlier tests goes first, or the collection measured below would free it too
	// and break the exact counts.
	CollectGarbage();
	int32 Destroyed = 0;
	int32 KeptDestroyed = 0;
	UTestWidget* Root = MakeWidget(KeptDestroyed);
	Root->AddToRoot();
	UTestWidget* ByProperty = MakeWidget(KeptDestroyed);
	UTestWidget* ByCollector = MakeWidget(KeptDestroyed);
	UTestWidget* ByHolder = MakeWidget(KeptDestroyed);
	// An object inside another keeps its outer; an outer does not keep what is inside it.
	UTestWidget* Inner = NewObject<UTestWidget>(ByHolder);
	Inner->DestroyCounter = &KeptDestroyed;
	Root->Other = ByProperty;
	Root->Hidden = ByCollector;
	FTestHolder Holder;
	// Only Inner is held. ByHolder has no reference of its own and survives as Inner's outer.
	Holder.Held = Inner;
	MakeWidget(Destroyed);
	// This widget points at a live object, but nothing points at it, so it is freed like the one
	// before.
	MakeWidget(Destroyed)->Other = ByProperty;

	const int32 Live = GetNumLiveObjects();
	const FMemoryStats Before = FMemory::GetStats();
	CollectGarbage();
	const FMemoryStats After = FMemory::GetStats();

	EXPECT_EQ(Destroyed, 2);
	EXPECT_EQ(GetNumLiveObjects(), Live - 2);
	EXPECT_EQ(After.Frees - Before.Frees, 2u);
	EXPECT_GE(Before.LiveBytes - After.LiveBytes, 2 * (uint64)sizeof(UTestWidget));
	EXPECT_EQ(KeptDestroyed, 0);

	Root->RemoveFromRoot();
	Holder.Held = nullptr;
	CollectGarbage();
	// The five are Root, ByProperty, ByCollector, ByHolder and Inner, all unreachable once the
	// root flag and the holder's reference are gone.
	EXPECT_EQ(KeptDestroyed, 5);
	EXPECT_EQ(Destroyed, 2);
}

TEST(GarbageCollection, ReferencesToPendingKillObjectsAreCleared)
{
	int32 Destroyed = 0;
	int32 RootDestroyed = 0;
	UTestWidget* Root = MakeWidget(RootDestroyed);
	Root->AddToRoot();
	UTestWidget* Doomed = MakeWidget(Destroyed);
	UTestWidget* DoomedInner = NewObject<UTestWidget>(Doomed);
	DoomedInner->DestroyCounter = &Destroyed;
	Root->Other = Doomed;
	// DoomedInner is not marked itself. It has to go because its outer is pending kill, although
	// the rooted widget refers to it.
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
	EXPECT_EQ(RootDestroyed, 0);
	Root->RemoveFromRoot();
	CollectGarbage();
}

TEST(GarbageCollection, ReflectionDataAndContentClassesStay)
{
	// The local pointer does not keep the class alive, as the collector does not scan the stack;
	// the class has to survive by itself.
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
	// RF_Standalone protects an object only when it is passed as a keep flag; the plain collection
	// below frees the same widget.
	CollectGarbage(RF_Standalone);
	EXPECT_EQ(Destroyed, 0);
	CollectGarbage();
	EXPECT_EQ(Destroyed, 1);
}

TEST(GarbageCollection, InnerObjectsAreDestroyedBeforeTheirOuters)
{
	CollectGarbage();
	// A slot freed below the outer's goes to the inner made after it.
	NewObject<UTestWidget>();
	UTestWidget* Outer = NewObject<UTestWidget>(nullptr, UTestWidget::StaticClass(), TEXT("CollectedOuter"));
	Outer->AddToRoot();
	CollectGarbage();
	UTestWidget* Inner = NewObject<UTestWidget>(Outer, UTestWidget::StaticClass(), TEXT("CollectedInner"));
	UTestWidget* Innermost = NewObject<UTestWidget>(Inner, UTestWidget::StaticClass(), TEXT("CollectedInnermost"));
	// With Inner below Outer, a walk from the highest index down would meet Outer first, so the
	// expected log cannot come from that order alone.
	ASSERT_LT(Inner->GetUniqueID(), Outer->GetUniqueID());

	TArray<FString> Log;
	for (UTestWidget* Widget : { Outer, Inner, Innermost })
	{
		Widget->DestructionLog = &Log;
	}
	Outer->RemoveFromRoot();
	CollectGarbage();
	EXPECT_EQ(Log, (TArray<FString>{ TEXT("CollectedInnermost in CollectedInner"), TEXT("CollectedInner in CollectedOuter"),
		FString(TEXT("CollectedOuter in ")) + GetTransientPackage()->GetName() }));
}

TEST(GarbageCollection, AHolderDestroyedDuringACollectionIsNotAskedAgain)
{
	// By a holder that reports before it.
	int32 Calls = 0;
	{
		FDeletingHolder First;
		First.ToDelete = new FCountingHolder(&Calls);
		CollectGarbage();
		// Null proves that First was asked, so the zero count below means the deleted holder was
		// skipped.
		EXPECT_EQ(First.ToDelete, nullptr);
	}
	EXPECT_EQ(Calls, 0);

	// By the BeginDestroy of an object the collection frees.
	UTestWidget* Widget = NewObject<UTestWidget>();
	Widget->HolderToDelete = new FCountingHolder(&Calls);
	CollectGarbage();
	// The holder reports once while references are gathered, and is deleted later in the same
	// collection, when the widget is destroyed. The next collection must leave the count at 1.
	EXPECT_EQ(Calls, 1);
	CollectGarbage();
	EXPECT_EQ(Calls, 1);
}
