/*
 * Describes typed values at byte offsets, so code that does not know a C++ type can still find,
 * copy, compare, print and destroy its values. UProperty holds the layout and turns a container
 * address into a value address; its subclasses supply the operations on that address.
 * TFieldIterator finds the properties in a struct's field chain, and FStructOnScope owns a block
 * for them to act on. A script call writes arguments into such a block through the properties, and
 * a native thunk reads them back through the same offsets. Offset, ElementSize and ArrayDim must
 * therefore be final before a value is touched.
 */
#pragma once

// Properties: the reflected members of classes and structs and the parameters of functions.

#include "UObject/Class.h"

class FReferenceCollector;

// A property holds no value itself: it describes one place that every instance of its owner has,
// so a single property serves all instances and the value operations are const and take the memory
// as an argument.
class UProperty : public UField
{
	DECLARE_CLASS(UProperty, UField, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_UProperty, CoreUObject, COREUOBJECT_API)
public:
	UProperty(const FObjectInitializer& ObjectInitializer);
	// A property of a C++ member at InOffset (INDEX_NONE for a function parameter, which
	// the function's link places).
	UProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags);

	// Number of elements in the member's fixed array. Indices run from 0 to ArrayDim - 1, so 1
	// admits only index 0.
	int32 ArrayDim;
	// Bytes of one element, and also the stride from one element to the next.
	int32 ElementSize;
	// A 64-bit set of CPF_ bits; some subclasses add bits of their own to those the caller passes.
	uint64 PropertyFlags;
	// Next property of the owning struct's PropertyLink / RefLink chain.
	UProperty* PropertyLinkNext;
	UProperty* NextRef;

	// These three getters return the same number. For a function parameter it is INDEX_NONE until
	// the function is linked.
	int32 GetOffset_ForInternal() const { return Offset_Internal; }
	int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	int32 GetOffset_ReplaceWith_ContainerPtrToValuePtr() const { return Offset_Internal; }
	// Changes only the recorded number and moves no stored value, so it belongs before any block
	// with this layout is in use.
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	// Size of the whole array: ArrayDim 3 with ElementSize 4 gives 12. Thunk reads compare this
	// with the size of their local, so an array parameter cannot be read into a local for a single
	// element.
	int32 GetSize() const { return ArrayDim * ElementSize; }

	// For flags 0101 and a check of 0110 this is true, since one bit matches, while
	// HasAllPropertyFlags is false. With an empty check this is false and HasAllPropertyFlags is
	// true.
	bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0; }
	bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) == FlagsToCheck; }

	// Address of the value inside an object, a struct or a parameter block.
	template<typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// An index outside the array would give an address in a neighbouring member.
		check(ArrayIndex >= 0 && ArrayIndex < ArrayDim);
		check(ContainerPtr);
		// With offset 16 and ElementSize 4, index 2 gives the container plus 24. The container
		// must be the start of the owning object or block, not the value; an offset still at
		// INDEX_NONE (-1) would point one byte before it.
		return (ValueType*)((uint8*)ContainerPtr + Offset_Internal + ElementSize * ArrayIndex);
	}
	template<typename ValueType>
	FORCEINLINE const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// The const is cast away only to share the checks and arithmetic; the result is const
		// again.
		return ContainerPtrToValuePtr<ValueType>(const_cast<void*>(ContainerPtr), ArrayIndex);
	}

	// Value operations on one element (Dest/Src point at the value, not the container).
	virtual void InitializeValue(void* Dest) const;
	// Ends the value in place. The memory stays with its container, which frees it.
	virtual void DestroyValue(void* Dest) const;
	// Dest must already hold an initialised value: the string type assigns here, and assignment to
	// raw memory would treat garbage as the old string.
	virtual void CopySingleValue(void* Dest, const void* Src) const;
	// Works on the whole value where CopySingleValue takes one element, so Dest needs room for
	// GetSize() bytes; StepCompiledIn compares the sizes before it calls this.
	void CopyCompleteValue(void* Dest, const void* Src) const;
	virtual bool Identical(const void* A, const void* B) const;

	// Text form of one element.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const = 0;

	// The C++ type ("int32", "FVector", "UHand*").
	virtual FString GetCPPType() const = 0;
	// 1 puts no constraint on placement; types that need aligned addresses override it.
	virtual int32 GetMinAlignment() const { return 1; }
	// Types that hold references override this together with AddReferencedObjectsInValue, so that
	// the answer and the reporting agree.
	virtual bool ContainsObjectReference() const { return false; }
	// Reports the object references held in one value to the collector.
	virtual void AddReferencedObjectsInValue(void* Value, UObject* ReferencingObject, FReferenceCollector& Collector) const;

	// A copy of this property (same type and flags) under another outer: content handlers get
	// their event's parameters this way.
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const = 0;

protected:
	// Bytes from the start of the container to the first element.
	int32 Offset_Internal;
	// Shared helper for the DuplicateTo overrides. The pack carries the constructor arguments that
	// differ by type, such as a byte's enum or an object property's class.
	template<class TProp, typename... Args>
	TProp* DuplicateAs(UStruct* NewOuter, Args... ConstructorArgs) const;
};

// Value code for types that must be built, copied and destroyed through their own C++ operators,
// such as FString. The template has no class object of its own, so subclasses name UProperty as
// their reflected super.
template<typename InTCppType>
class TProperty : public UProperty
{
public:
	// P_GET_PROPERTY declares the thunk's local with this type, so it must be the exact type
	// stored in the block.
	typedef InTCppType TCppType;

	TProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer) { ElementSize = sizeof(TCppType); }
	TProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags)
	{
		// Set here because the base constructor is not told the type. Array stride and the thunks'
		// size check both depend on it.
		ElementSize = sizeof(TCppType);
	}

	// The static accessors take the address of the value itself; the _InContainer forms take the
	// owner's address and add the offset. Mixing them up compiles, since both take void pointers.
	static FORCEINLINE TCppType const* GetPropertyValuePtr(void const* A) { return (TCppType const*)A; }
	static FORCEINLINE TCppType* GetPropertyValuePtr(void* A) { return (TCppType*)A; }
	static FORCEINLINE TCppType const& GetPropertyValue(void const* A) { return *GetPropertyValuePtr(A); }
	static FORCEINLINE void SetPropertyValue(void* A, TCppType const& Value) { *GetPropertyValuePtr(A) = Value; }
	// The reference points into the container, so it is good only while that value lives.
	FORCEINLINE TCppType const& GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE void SetPropertyValue_InContainer(void* A, TCppType const& Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}
	FORCEINLINE TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}

	// Placement new builds the value in existing memory without destroying what was there; run on
	// a live FString, it would lose the old buffer.
	virtual void InitializeValue(void* Dest) const override { ::new (Dest) TCppType(); }
	// Releases what the value owns but not its slot, which must be initialised again before
	// further use.
	virtual void DestroyValue(void* Dest) const override { ((TCppType*)Dest)->~TCppType(); }
	virtual void CopySingleValue(void* Dest, const void* Src) const override { *(TCppType*)Dest = *(const TCppType*)Src; }
	// Uses the type's own comparison, so two names that differ only in case are identical.
	virtual bool Identical(const void* A, const void* B) const override { return *(const TCppType*)A == *(const TCppType*)B; }
	virtual int32 GetMinAlignment() const override { return (int32)alignof(TCppType); }
};

// Lets code read and write a number without knowing its width, through int64 or double.
class UNumericProperty : public UProperty
{
	DECLARE_CLASS(UNumericProperty, UProperty, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_UNumericProperty, CoreUObject, COREUOBJECT_API)
public:
	UNumericProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer) {}
	UNumericProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags) {}
	virtual bool IsFloatingPoint() const = 0;
	virtual int64 GetSignedIntPropertyValue(void const* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(void const* Data) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
};

// Numeric properties share their value code; the engine adds its plain-data flags to them.
template<typename InTCppType>
class TProperty_Numeric : public UNumericProperty
{
public:
	// Plays the same part as in TProperty: the P_GET_PROPERTY local takes its type from here.
	typedef InTCppType TCppType;

	TProperty_Numeric(const FObjectInitializer& ObjectInitializer) : UNumericProperty(ObjectInitializer) { ElementSize = sizeof(TCppType); }
	// The plain-data bit is added to the caller's flags, so callers need not pass it, and passing
	// it changes nothing.
	TProperty_Numeric(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: UNumericProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_PlainData)
	{
		ElementSize = sizeof(TCppType);
	}

	static FORCEINLINE TCppType const* GetPropertyValuePtr(void const* A) { return (TCppType const*)A; }
	static FORCEINLINE TCppType* GetPropertyValuePtr(void* A) { return (TCppType*)A; }
	// Returns a copy, unlike TProperty, so the result stays good after the container is gone.
	static FORCEINLINE TCppType GetPropertyValue(void const* A) { return *GetPropertyValuePtr(A); }
	static FORCEINLINE void SetPropertyValue(void* A, TCppType Value) { *GetPropertyValuePtr(A) = Value; }
	FORCEINLINE TCppType GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE void SetPropertyValue_InContainer(void* A, TCppType Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}
	FORCEINLINE TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValuePtr(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}

	virtual void InitializeValue(void* Dest) const override { *(TCppType*)Dest = TCppType(); }
	// Arithmetic types own nothing, so there is nothing to release.
	virtual void DestroyValue(void*) const override {}
	virtual void CopySingleValue(void* Dest, const void* Src) const override { *(TCppType*)Dest = *(const TCppType*)Src; }
	// For floats this is numeric equality, not a byte comparison: 0.0 and -0.0 are identical, and
	// a NaN is not identical even to itself.
	virtual bool Identical(const void* A, const void* B) const override { return *(const TCppType*)A == *(const TCppType*)B; }
	virtual int32 GetMinAlignment() const override { return (int32)alignof(TCppType); }
	virtual bool IsFloatingPoint() const override { return std::is_floating_point<TCppType>::value; }
	// A float loses its fraction toward zero: 2.9 reads as 2 and -2.9 as -2.
	virtual int64 GetSignedIntPropertyValue(void const* Data) const override { return (int64)GetPropertyValue(Data); }
	virtual double GetFloatingPointPropertyValue(void const* Data) const override { return (double)GetPropertyValue(Data); }
	// The cast narrows without a report: 300 written to a byte property is stored as 44 (300 -
	// 256). Callers that need a range check must make it first.
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override { SetPropertyValue(Data, (TCppType)Value); }
	// An integer property drops the fraction, so 3.7 is stored as 3. The value must fit the type
	// once truncated, since C++ leaves other float-to-integer conversions undefined.
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override { SetPropertyValue(Data, (TCppType)Value); }
};

// Holds a plain number or, when Enum is set, an enumeration's value. P_GET_ENUM reads through this
// class into a uint8 and casts afterwards, so such enum parameters take one byte in the block.
class UByteProperty : public TProperty_Numeric<uint8>
{
	// The reflected super is UNumericProperty, skipping the template between them, which has no
	// class object. This lets IsA and TFieldIterator treat the byte as a numeric property.
	DECLARE_CLASS(UByteProperty, UNumericProperty, CLASS_Intrinsic, CASTCLASS_UNumericProperty | CASTCLASS_UByteProperty, CoreUObject, COREUOBJECT_API)
public:
	UByteProperty(const FObjectInitializer& ObjectInitializer) : TProperty_Numeric<uint8>(ObjectInitializer), Enum(nullptr) {}
	UByteProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags, UEnum* InEnum = nullptr)
		: TProperty_Numeric<uint8>(ObjectInitializer, EC_CppProperty, InOffset, InFlags), Enum(InEnum) {}

	// The enumeration that types the byte, if any.
	UEnum* Enum;

	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override;
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
	// Enum is a plain C++ member, not a reflected one, so the property reports it through this
	// hook. It is static because the class object stores it as a function pointer.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

// P_GET_PROPERTY with this class declares an int32 local, and the read passes when the parameter
// is a UIntProperty whose GetSize() is 4.
class UIntProperty : public TProperty_Numeric<int32>
{
	DECLARE_CLASS(UIntProperty, UNumericProperty, CLASS_Intrinsic, CASTCLASS_UNumericProperty | CASTCLASS_UIntProperty, CoreUObject, COREUOBJECT_API)
public:
	UIntProperty(const FObjectInitializer& ObjectInitializer) : TProperty_Numeric<int32>(ObjectInitializer) {}
	UIntProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: TProperty_Numeric<int32>(ObjectInitializer, EC_CppProperty, InOffset, InFlags) {}

	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override { return TEXT("int32"); }
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
};

// Generic code should use the double accessors here: 1.5 read through GetSignedIntPropertyValue
// gives 1.
class UFloatProperty : public TProperty_Numeric<float>
{
	DECLARE_CLASS(UFloatProperty, UNumericProperty, CLASS_Intrinsic, CASTCLASS_UNumericProperty | CASTCLASS_UFloatProperty, CoreUObject, COREUOBJECT_API)
public:
	UFloatProperty(const FObjectInitializer& ObjectInitializer) : TProperty_Numeric<float>(ObjectInitializer) {}
	UFloatProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: TProperty_Numeric<float>(ObjectInitializer, EC_CppProperty, InOffset, InFlags) {}

	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override { return TEXT("float"); }
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
};

// Finds the byte and mask of a bool member from its helper's setter (see
// CPP_BOOL_PROPERTY_BITMASK_STRUCT).
struct FBoolPropertyHelper
{
	// C++ cannot take the address or offset of a bit-field, so its place has to come from running
	// code that sets it. A setter that sets bit 3 of byte 5 corresponds to offset 5 and mask 0x08.
	static void DetermineOffsetAndMask(void (*SetBit)(void* Obj), SIZE_T SizeOf, uint32& OutOffset, uint32& OutMask);
	static uint32 FindOffset(void (*SetBit)(void* Obj), SIZE_T SizeOf);
	static uint32 FindMask(void (*SetBit)(void* Obj), SIZE_T SizeOf);
};

// Covers both a bool with a byte of its own and a single bit sharing its byte with others. Reads
// test FieldMask, and writes to a shared byte use ByteMask, so access must go through the property
// and not through a bool pointer.
class UBoolProperty : public UProperty
{
	DECLARE_CLASS(UBoolProperty, UProperty, CLASS_Intrinsic, CASTCLASS_UBoolProperty, CoreUObject, COREUOBJECT_API)
public:
	typedef bool TCppType;

	UBoolProperty(const FObjectInitializer& ObjectInitializer);
	// InOffset is the byte that holds the bit and InBitMask its mask in that byte; a native bool
	// (bIsNativeBool) occupies the whole byte.
	UBoolProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags,
		uint32 InBitMask, uint32 InElementSize, bool bIsNativeBool);

	// The mask of a single bit, such as 0x04, can never equal 0xff, so that value marks a bool
	// that owns its byte.
	bool IsNativeBool() const { return FieldMask == 0xff; }
	uint8 GetByteMask() const { return ByteMask; }
	uint8 GetFieldMask() const { return FieldMask; }
	uint8 GetFieldSize() const { return FieldSize; }

	// With mask 0x04, byte 0x06 reads true and byte 0x03 reads false. For a native bool any
	// non-zero byte is true.
	FORCEINLINE bool GetPropertyValue(void const* A) const { return (*(const uint8*)A & FieldMask) != 0; }
	FORCEINLINE void SetPropertyValue(void* A, bool Value) const
	{
		// A must be the byte that holds the bit. With mask 0x04, setting true turns 0x03 into 0x07
		// and setting false turns it back, so neighbouring bits survive; a native bool replaces
		// the whole byte with 0 or 1. The bit case reads and then writes the byte, so threads that
		// set neighbouring bits must be kept apart.
		uint8* Byte = (uint8*)A;
		*Byte = IsNativeBool() ? (Value ? 1 : 0) : (uint8)(Value ? (*Byte | ByteMask) : (*Byte & ~ByteMask));
	}
	FORCEINLINE bool GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const
	{
		return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	FORCEINLINE void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const
	{
		SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}

	// Clears only this property's bit, so properties that share a byte can be initialised in any
	// order.
	virtual void InitializeValue(void* Dest) const override { SetPropertyValue(Dest, false); }
	virtual void DestroyValue(void*) const override {}
	// Goes through the masks instead of copying the byte, which would overwrite the neighbouring
	// flags in Dest.
	virtual void CopySingleValue(void* Dest, const void* Src) const override { SetPropertyValue(Dest, GetPropertyValue(Src)); }
	// Compares truth values, so neighbouring bits do not count, and native bytes 1 and 2 are
	// identical.
	virtual bool Identical(const void* A, const void* B) const override { return GetPropertyValue(A) == GetPropertyValue(B); }
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	// Names the declared type of a bit-field member, not the single byte that the accessors touch.
	virtual FString GetCPPType() const override { return IsNativeBool() ? TEXT("bool") : TEXT("uint32"); }
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;

private:
	uint8 FieldSize;
	uint8 ByteMask;
	uint8 FieldMask;
};

// The value is a pointer slot: copying and comparing concern the pointer, not the object behind
// it. P_GET_OBJECT asks for this base class, so it accepts any property type derived from it.
class UObjectPropertyBase : public UProperty
{
	DECLARE_CLASS(UObjectPropertyBase, UProperty, CLASS_Abstract | CLASS_Intrinsic, CASTCLASS_UObjectPropertyBase, CoreUObject, COREUOBJECT_API)
public:
	UObjectPropertyBase(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer), PropertyClass(nullptr) {}
	// ElementSize is left to the concrete subclass.
	UObjectPropertyBase(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InClass)
		: UProperty(ObjectInitializer, EC_CppProperty, InOffset, InFlags), PropertyClass(InClass) {}

	// Objects of this class (or a subclass) may be referenced.
	UClass* PropertyClass;

	// The slot is read as UObject* whatever class it was declared with, which relies on the
	// UObject part lying at the start of the object.
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const { return *(UObject* const*)PropertyValueAddress; }
	// Does not compare Value with PropertyClass; the caller must do so first, as FScriptCall::Set
	// does with CheckObjectValue.
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const { *(UObject**)PropertyValueAddress = Value; }
	UObject* GetObjectPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const
	{
		return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex));
	}
	void SetObjectPropertyValue_InContainer(void* A, UObject* Value, int32 ArrayIndex = 0) const
	{
		SetObjectPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value);
	}

	virtual void InitializeValue(void* Dest) const override { *(UObject**)Dest = nullptr; }
	// The slot does not own the object, whose lifetime is the garbage collector's business.
	virtual void DestroyValue(void*) const override {}
	virtual void CopySingleValue(void* Dest, const void* Src) const override { *(UObject**)Dest = *(UObject* const*)Src; }
	virtual bool Identical(const void* A, const void* B) const override { return *(UObject* const*)A == *(UObject* const*)B; }
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override;
	virtual int32 GetMinAlignment() const override { return (int32)alignof(UObject*); }
	virtual bool ContainsObjectReference() const override { return true; }
	// Takes the address of the slot and not the pointer in it, because the collector may set the
	// reference to null.
	virtual void AddReferencedObjectsInValue(void* Value, UObject* ReferencingObject, FReferenceCollector& Collector) const override;
	// Concerns what the property object itself holds, PropertyClass, whereas
	// AddReferencedObjectsInValue concerns the values in containers.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

class UObjectProperty : public UObjectPropertyBase
{
	DECLARE_CLASS(UObjectProperty, UObjectPropertyBase, CLASS_Intrinsic, CASTCLASS_UObjectPropertyBase | CASTCLASS_UObjectProperty, CoreUObject, COREUOBJECT_API)
public:
	// P_GET_PROPERTY therefore gives an untyped UObject* local; P_GET_OBJECT gives a pointer of
	// the class named.
	typedef UObject* TCppType;

	UObjectProperty(const FObjectInitializer& ObjectInitializer) : UObjectPropertyBase(ObjectInitializer) { ElementSize = sizeof(UObject*); }
	UObjectProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags, UClass* InClass)
		: UObjectPropertyBase(ObjectInitializer, EC_CppProperty, InOffset, InFlags, InClass)
	{
		ElementSize = sizeof(UObject*);
	}

	static FORCEINLINE UObject* GetPropertyValue(void const* A) { return *(UObject* const*)A; }
	static FORCEINLINE void SetPropertyValue(void* A, UObject* Value) { *(UObject**)A = Value; }
	FORCEINLINE UObject* GetPropertyValue_InContainer(void const* A, int32 ArrayIndex = 0) const { return GetObjectPropertyValue_InContainer(A, ArrayIndex); }
	FORCEINLINE void SetPropertyValue_InContainer(void* A, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue_InContainer(A, Value, ArrayIndex); }

	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
};

// The value's type is known only at run time, through Struct, so its operations cannot come from a
// template as those of FString and FName do.
class UStructProperty : public UProperty
{
	DECLARE_CLASS(UStructProperty, UProperty, CLASS_Intrinsic, CASTCLASS_UStructProperty, CoreUObject, COREUOBJECT_API)
public:
	UStructProperty(const FObjectInitializer& ObjectInitializer) : UProperty(ObjectInitializer), Struct(nullptr) {}
	UStructProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags, UScriptStruct* InStruct);

	// Null after the one-argument constructor, which leaves the property without a value type
	// until this is assigned.
	UScriptStruct* Struct;

	virtual void InitializeValue(void* Dest) const override;
	virtual void DestroyValue(void* Dest) const override;
	virtual void CopySingleValue(void* Dest, const void* Src) const override;
	virtual bool Identical(const void* A, const void* B) const override;
	// Text form "(X=1.0,Y=2.0,Z=3.0)", member by member.
	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override;
	virtual int32 GetMinAlignment() const override;
	// Depends on the struct, so it cannot be a constant as it is for object properties.
	virtual bool ContainsObjectReference() const override;
	virtual void AddReferencedObjectsInValue(void* Value, UObject* ReferencingObject, FReferenceCollector& Collector) const override;
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);
};

// An FString owns heap memory, so each value needs InitializeValue before use and DestroyValue
// before its block is freed. For the same reason no plain-data flag is added.
class UStrProperty : public TProperty<FString>
{
	DECLARE_CLASS(UStrProperty, UProperty, CLASS_Intrinsic, CASTCLASS_UStrProperty, CoreUObject, COREUOBJECT_API)
public:
	UStrProperty(const FObjectInitializer& ObjectInitializer) : TProperty<FString>(ObjectInitializer) {}
	UStrProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: TProperty<FString>(ObjectInitializer, EC_CppProperty, InOffset, InFlags) {}

	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override { return TEXT("FString"); }
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
};

class UNameProperty : public TProperty<FName>
{
	DECLARE_CLASS(UNameProperty, UProperty, CLASS_Intrinsic, CASTCLASS_UNameProperty, CoreUObject, COREUOBJECT_API)
public:
	UNameProperty(const FObjectInitializer& ObjectInitializer) : TProperty<FName>(ObjectInitializer) {}
	// An FName refers to the name table and owns no memory, so it can carry the plain-data flag
	// although it shares TProperty with FString.
	UNameProperty(const FObjectInitializer& ObjectInitializer, ECppProperty, int32 InOffset, uint64 InFlags)
		: TProperty<FName>(ObjectInitializer, EC_CppProperty, InOffset, InFlags | CPF_PlainData) {}

	virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
	virtual FString GetCPPType() const override { return TEXT("FName"); }
	virtual UProperty* DuplicateTo(UStruct* NewOuter) const override;
};

namespace EFieldIteratorFlags
{
	enum SuperClassFlags
	{
		ExcludeSuper = 0,
		IncludeSuper,
	};
}

// Walks the fields of one type in a struct: its own fields in declared order, then (with
// IncludeSuper) those of each super struct in turn.
template<class T>
class TFieldIterator
{
public:
	// A null struct is accepted and gives an iterator that is already at its end.
	TFieldIterator(const UStruct* InStruct, EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper)
		: Struct(InStruct)
		, Field(InStruct ? InStruct->Children : nullptr)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
	{
		// The first child may be of another type, so the iterator moves to the first match before
		// anyone reads it.
		IterateToNext();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	// Steps off the current field first, since IterateToNext would otherwise stop on it again.
	// Must not be called at the end, where Field is null.
	void operator++() { Field = Field->Next; IterateToNext(); }
	// The cast needs no check: IterateToNext stops only on a field that is a T, or on null at the
	// end.
	T* operator*() const { return (T*)Field; }
	T* operator->() const { return (T*)Field; }
	// The struct that declares the current field, which may be a super of the one passed in.
	const UStruct* GetStruct() const { return Struct; }

private:
	// Starts with the current field itself. For a child struct with function F and property A,
	// whose super has property B, a property iterator skips F, gives A, then B, then ends.
	void IterateToNext()
	{
		for (;;)
		{
			while (Field)
			{
				if (Field->IsA(T::StaticClass()))
				{
					return;
				}
				Field = Field->Next;
			}
			// Field is null here, so returning leaves the iterator at its end.
			if (!bIncludeSuper || !Struct)
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			if (!Struct)
			{
				return;
			}
			// May be null when the super declares no fields; the outer loop then moves on to the
			// next super.
			Field = Struct->Children;
		}
	}

	const UStruct* Struct;
	UField* Field;
	bool bIncludeSuper;
};

// A zero-initialised instance of a struct (or a function's parameter block) in engine memory,
// its values initialised and destroyed property by property.
class FStructOnScope
{
public:
	explicit FStructOnScope(const UStruct* InStruct);
	~FStructOnScope();
	// Two copies would share one block and destroy its values twice; an owner that needs to hand
	// it on keeps it behind a pointer, as FScriptCall does.
	FStructOnScope(const FStructOnScope&) = delete;
	FStructOnScope& operator=(const FStructOnScope&) = delete;

	// The block lives only as long as this object, so out parameters and return values must be
	// copied out before then.
	uint8* GetStructMemory() const { return SampleStructMemory; }
	const UStruct* GetStruct() const { return ScriptStruct; }
	bool IsValid() const { return ScriptStruct && SampleStructMemory; }

private:
	// Destroying the values needs the struct's properties, so the struct must outlive this object.
	const UStruct* ScriptStruct;
	uint8* SampleStructMemory;
};
