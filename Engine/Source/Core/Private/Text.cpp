/*
 * Builds FText values by filling the fields of a default-constructed object.
 */
#include "Text.h"

FText FText::FromString(const FString& String)
{
	FText Result;
	Result.SourceString = String;
	return Result;
}

const FText& FText::GetEmpty()
{
	// Never deleted, so the reference stays valid during shutdown.
	static const FText* Empty = new FText();
	return *Empty;
}

FText FText::CreateLocalized(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* Source)
{
	FText Result;
	Result.Namespace = Namespace;
	Result.Key = Key;
	Result.SourceString = Source;
	return Result;
}
