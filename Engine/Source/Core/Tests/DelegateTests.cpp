/*
 * Binds delegates to object methods, a static function and a lambda, then runs them and compares
 * results. FCounter serves as the bound object: its scaling methods return distinct products and
 * Note records what reached it. The death tests cover binding to null and executing while unbound.
 */
#include "Core.h"

#include <gtest/gtest.h>

namespace
{
	DECLARE_DELEGATE_RetVal_OneParam(int32, FScaleDelegate, int32);
	DECLARE_DELEGATE_OneParam(FNotifyDelegate, const FString&);

	class FCounter
	{
	public:
		int32 Scale(int32 Value) { return Value * Factor; }
		// The extra factor of ten tells the two methods apart: 2 gives 6 through Scale and 60
		// here.
		int32 ScaleConst(int32 Value) const { return Value * Factor * 10; }
		void Note(const FString& Text) { Notes.Add(Text); }
		int32 Factor = 3;
		TArray<FString> Notes;
	};

	int32 Negate(int32 Value)
	{
		return -Value;
	}
}

TEST(DelegateTest, BindsRawStaticAndLambda)
{
	FCounter Counter;
	FScaleDelegate Raw = FScaleDelegate::CreateRaw(&Counter, &FCounter::Scale);
	// Taking the address through a const reference yields a pointer to const, which goes with the
	// const method.
	const FCounter& ConstCounter = Counter;
	FScaleDelegate RawConst = FScaleDelegate::CreateRaw(&ConstCounter, &FCounter::ScaleConst);
	FScaleDelegate Static = FScaleDelegate::CreateStatic(&Negate);
	int32 Captured = 100;
	FScaleDelegate Lambda = FScaleDelegate::CreateLambda([Captured](int32 Value) { return Value + Captured; });
	EXPECT_EQ(Raw.Execute(2), 6);
	EXPECT_EQ(RawConst.Execute(2), 60);
	EXPECT_EQ(Static.Execute(2), -2);
	EXPECT_EQ(Lambda.Execute(2), 102);

	// A copy is bound on its own: unbinding the original leaves it working.
	FScaleDelegate Copy = Raw;
	Raw.Unbind();
	EXPECT_FALSE(Raw.IsBound());
	EXPECT_EQ(Copy.Execute(1), 3);

	FNotifyDelegate Notify;
	// Unbound, so the call reports false and the text is lost; Notes later holds just the second
	// one.
	EXPECT_FALSE(Notify.ExecuteIfBound(TEXT("dropped")));
	Notify.BindRaw(&Counter, &FCounter::Note);
	EXPECT_TRUE(Notify.ExecuteIfBound(TEXT("kept")));
	EXPECT_EQ(Counter.Notes, (TArray<FString>{ TEXT("kept") }));
}

TEST(DelegateDeathTest, RawDelegateNeedsObjectAndMethod)
{
	FCounter* NoObject = nullptr;
	EXPECT_DEATH(FScaleDelegate::CreateRaw(NoObject, &FCounter::Scale), "InUserObject != nullptr && MethodPtr != nullptr");
	FCounter Counter;
	// A null pointer of Scale's exact type, so the object is valid and the method alone trips the
	// check.
	int32 (FCounter::*NoMethod)(int32) = nullptr;
	EXPECT_DEATH(FScaleDelegate::CreateRaw(&Counter, NoMethod), "InUserObject != nullptr && MethodPtr != nullptr");
	FScaleDelegate Unbound;
	EXPECT_DEATH(Unbound.Execute(1), "unbound delegate");
}
