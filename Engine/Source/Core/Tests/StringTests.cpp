#include "Core.h"

#include <gtest/gtest.h>

#include <cwchar>

TEST(StringTest, PrintfFormats)
{
	const TCHAR* Wide = TEXT("Hydra");
	const ANSICHAR* Narrow = "Leap";
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FCase Cases[] =
	{
		{ FString::Printf(TEXT("plain")), TEXT("plain") },
		{ FString::Printf(TEXT("%s"), Wide), TEXT("Hydra") },
		{ FString::Printf(TEXT("[%8s]"), Wide), TEXT("[   Hydra]") },
		{ FString::Printf(TEXT("[%-8s]"), Wide), TEXT("[Hydra   ]") },
		{ FString::Printf(TEXT("[%.3s]"), Wide), TEXT("[Hyd]") },
		{ FString::Printf(TEXT("%s"), Narrow), TEXT("Leap") },
		{ FString::Printf(TEXT("%s"), (const TCHAR*)nullptr), TEXT("(null)") },
		{ FString::Printf(TEXT("%d %i %u"), -5, 7, 42u), TEXT("-5 7 42") },
		{ FString::Printf(TEXT("%05d|%-4d|%+d"), 42, 3, 9), TEXT("00042|3   |+9") },
		{ FString::Printf(TEXT("%x %X %08x"), 255, 255, 0xbeef), TEXT("ff FF 0000beef") },
		{ FString::Printf(TEXT("%x %u"), -1, (int8)-1), TEXT("ffffffff 255") },
		{ FString::Printf(TEXT("%lld %llu"), (int64)-9000000000LL, (uint64)18000000000ULL), TEXT("-9000000000 18000000000") },
		{ FString::Printf(TEXT("%f"), 1.5f), TEXT("1.500000") },
		{ FString::Printf(TEXT("%.2f|%8.3f"), 3.14159, -2.5), TEXT("3.14|  -2.500") },
		{ FString::Printf(TEXT("%g %g"), 0.0001, 1e20), TEXT("0.0001 1e+20") },
		{ FString::Printf(TEXT("%c%c"), TEXT('O'), 'k'), TEXT("Ok") },
		{ FString::Printf(TEXT("%*d|%.*f"), 4, 7, 1, 2.25), TEXT("   7|2.2") },
		{ FString::Printf(TEXT("100%%")), TEXT("100%") },
		{ FString::Printf(TEXT("%d and %s"), 3), TEXT("3 and (missing)") },
		{ FString::Printf(TEXT("ends with %")), TEXT("ends with %") },
		{ FString::Printf(TEXT("%p"), (void*)nullptr), TEXT("(nil)") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, Case.Expected);
	}
}

TEST(StringTest, SanitizeFloatReadsBackAsTheSameFloat)
{
	struct FCase
	{
		float Value;
		const TCHAR* Expected;
	};
	constexpr FCase Cases[] =
	{
		{ 1.f, TEXT("1.0") },
		{ 0.5f, TEXT("0.5") },
		{ -2.25f, TEXT("-2.25") },
		{ 0.1f, TEXT("0.1") },
		{ 1e20f, TEXT("1e+20") },
		{ 0.f, TEXT("0.0") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(FString::SanitizeFloat(Case.Value), Case.Expected);
	}
	const float Awkward = 1.f / 3.f;
	EXPECT_EQ(std::wcstof(*FString::SanitizeFloat(Awkward), nullptr), Awkward);
}

TEST(StringTest, ComparesCaseSensitivelyAndSearchesIgnoringCase)
{
	const FString Name(TEXT("HydraLeftB1"));
	EXPECT_TRUE(Name == TEXT("HydraLeftB1"));
	EXPECT_FALSE(Name == TEXT("hydraleftb1"));
	EXPECT_TRUE(Name.Equals(TEXT("hydraleftb1"), ESearchCase::IgnoreCase));
	EXPECT_TRUE(Name.StartsWith(TEXT("hydra")));
	EXPECT_FALSE(Name.StartsWith(TEXT("hydra"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Name.EndsWith(TEXT("B1")));
	EXPECT_TRUE(Name.Contains(TEXT("LEFT")));
	EXPECT_EQ(Name.Find(TEXT("b")), 9);
	EXPECT_EQ(Name.Find(TEXT("a"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 4);
	EXPECT_EQ(Name.Find(TEXT("zz")), INDEX_NONE);
}

TEST(StringTest, SubstringClampsToTheString)
{
	const FString Text(TEXT("Palvine"));
	EXPECT_EQ(Text.Mid(3, 2), TEXT("vi"));
	EXPECT_EQ(Text.Mid(5), TEXT("ne"));
	EXPECT_EQ(Text.Mid(0, 100), TEXT("Palvine"));
	EXPECT_EQ(Text.Mid(-2, 3), TEXT("P"));
	EXPECT_EQ(Text.Mid(50, 3), TEXT(""));
}

TEST(StringTest, ParsesReplacesAndJoins)
{
	TArray<FString> Parts;
	EXPECT_EQ(FString(TEXT("a,,b,c")).ParseIntoArray(Parts, TEXT(","), true), 3);
	EXPECT_EQ(FString::Join(Parts, TEXT("+")), TEXT("a+b+c"));
	FString Dotted(TEXT("a.b.c"));
	EXPECT_EQ(Dotted.ReplaceInline(TEXT("."), TEXT("::")), 2);
	EXPECT_EQ(Dotted, TEXT("a::b::c"));
	EXPECT_EQ(FString(TEXT("dir")) / TEXT("file"), TEXT("dir/file"));
	EXPECT_EQ(FString(TEXT("dir/")) / TEXT("/file"), TEXT("dir/file"));
}

TEST(StringTest, ConvertsUtf8BothWays)
{
	const ANSICHAR* Utf8 = "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac";
	const FString Wide(Utf8);
	EXPECT_EQ(Wide, TEXT("Gr\u00fc\u00dfe \u20ac"));
	EXPECT_EQ(Wide.Len(), 7);
	EXPECT_STREQ(TCHAR_TO_UTF8(*Wide), Utf8);
	EXPECT_EQ(Wide.ToUtf8(), std::string(Utf8));
	EXPECT_EQ(FString(UTF8_TO_TCHAR("abc")), TEXT("abc"));
	// A lone continuation byte becomes the replacement character, not a crash.
	EXPECT_EQ(FString("a\x80z"), TEXT("a\uFFFDz"));
}

TEST(StringTest, EmptyStringHasCharacters)
{
	const FString Empty;
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(Empty.Len(), 0);
	EXPECT_STREQ(*Empty, TEXT(""));
	EXPECT_EQ(FString::FromInt(-12), TEXT("-12"));
}

TEST(TextTest, KeepsNamespaceKeyAndSource)
{
#define LOCTEXT_NAMESPACE "HydraPlugin"
	const FText Text = LOCTEXT("HydraLeftB1", "Hydra Left B1");
#undef LOCTEXT_NAMESPACE
	EXPECT_EQ(Text.ToString(), TEXT("Hydra Left B1"));
	EXPECT_EQ(FTextInspector::GetNamespace(Text), TEXT("HydraPlugin"));
	EXPECT_EQ(FTextInspector::GetKey(Text), TEXT("HydraLeftB1"));
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_EQ(FText::FromString(TEXT("x")).ToString(), TEXT("x"));
}
