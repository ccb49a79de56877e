#pragma once

// FText: display text with its localisation namespace and key. There is one culture, so the
// displayed text is the source text.

#include "CoreTypes.h"
#include "UnrealString.h"
#include "NameTypes.h"

class FText
{
public:
	FText() = default;

	static FText FromString(const FString& String);
	static FText FromName(const FName& Name) { return FromString(Name.ToString()); }
	static const FText& GetEmpty();
	// What NSLOCTEXT and LOCTEXT build.
	static FText CreateLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source);

	const FString& ToString() const { return SourceString; }
	bool IsEmpty() const { return SourceString.IsEmpty(); }
	bool EqualTo(const FText& Other) const { return SourceString.Equals(Other.SourceString); }
	bool IdenticalTo(const FText& Other) const
	{
		return EqualTo(Other) && Namespace.Equals(Other.Namespace) && Key.Equals(Other.Key);
	}

	const FString& GetNamespace() const { return Namespace; }
	const FString& GetKey() const { return Key; }
	const FString& GetSourceString() const { return SourceString; }

private:
	FString Namespace;
	FString Key;
	FString SourceString;
};

// The engine's way of looking into a text's origin.
struct FTextInspector
{
	static FString GetNamespace(const FText& Text) { return Text.GetNamespace(); }
	static FString GetKey(const FText& Text) { return Text.GetKey(); }
	static const FString& GetSourceString(const FText& Text) { return Text.GetSourceString(); }
};

#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::CreateLocalized(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define LOCTEXT(InKey, InTextLiteral) NSLOCTEXT(LOCTEXT_NAMESPACE, InKey, InTextLiteral)
