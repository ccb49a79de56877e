#pragma once

// Iteration over every live engine object (of one class, for TObjectIterator).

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

template<class T>
class TObjectIterator : public FObjectIterator
{
public:
	TObjectIterator() : FObjectIterator(T::StaticClass()) {}
	T* operator*() const { return (T*)FObjectIterator::operator*(); }
	T* operator->() const { return (T*)FObjectIterator::operator->(); }
};
