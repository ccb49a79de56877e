#pragma once

// Iteration over every live engine object (of one class): how a test tells
// whether an object it once held still exists.

#include "UObject/UObjectGlobals.h"

class FObjectIterator
{
public:
	explicit FObjectIterator(UClass* InClass = UObject::StaticClass(), bool bOnlyGCedObjects = false);

	explicit operator bool() const { return Index < Objects.Num(); }
	void operator++() { ++Index; }
	UObject* operator*() const { return Objects[Index]; }
	UObject* operator->() const { return Objects[Index]; }

private:
	TArray<UObject*> Objects;
	int32 Index;
};
