/*
 * Shares ownership of a heap object through a separately allocated controller that holds the
 * count. A raw pointer or a MakeShareable proxy creates the controller, copies add to its count,
 * and moves hand the reference over without touching it. Reset, the destructor and the assignments
 * give up the old reference, and the last release deletes the controller, whose destructor deletes
 * the object.
 */
#pragma once

// TSharedPtr: a reference-counted pointer that may be null. The count is atomic, so pointers
// may be shared between threads.

#include "CoreTypes.h"
#include "AssertionMacros.h"

#include <atomic>

namespace SharedPointerInternals
{
	// Deletes the object (as the type it was made with) and itself with the last reference.
	class FReferenceControllerBase
	{
	public:
		FReferenceControllerBase() = default;
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
		virtual ~FReferenceControllerBase() = default;

		// Relaxed order is enough because the caller already holds a reference, so the count
		// cannot reach zero meanwhile.
		void AddSharedReference() { SharedReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		void ReleaseSharedReference()
		{
			// fetch_sub returns the value before the subtraction, so 1 means this was the last
			// reference. The acquire-release order makes writes by earlier releasers visible
			// before the deletion.
			if (SharedReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				delete this;
			}
		}

		int32 GetSharedReferenceCount() const { return SharedReferenceCount.load(std::memory_order_relaxed); }

	private:
		// Starts at 1 for the pointer that creates the controller, which therefore does not call
		// AddSharedReference.
		std::atomic<int32> SharedReferenceCount{1};
	};

	template<typename ObjectType>
	class TDeletingReferenceController : public FReferenceControllerBase
	{
	public:
		explicit TDeletingReferenceController(ObjectType* InObject) : Object(InObject) {}
		virtual ~TDeletingReferenceController() override { delete Object; }

	private:
		ObjectType* Object;
	};

	template<typename ObjectType>
	struct TRawPtrProxy
	{
		// A plain carrier that deletes nothing itself. Hand it to just one TSharedPtr, as each
		// conversion makes a new controller that would delete the same object.
		ObjectType* Object;
		explicit TRawPtrProxy(ObjectType* InObject) : Object(InObject) {}
	};
}

// Takes ownership of an object made with new: MakeShareable(new FThing()).
template<typename ObjectType>
FORCEINLINE SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>(InObject);
}

template<typename ObjectType>
class TSharedPtr
{
public:
	constexpr TSharedPtr() : Object(nullptr), Controller(nullptr) {}
	constexpr TSharedPtr(std::nullptr_t) : Object(nullptr), Controller(nullptr) {}

	// Keeps OtherType in the controller, so a TSharedPtr to a base class still deletes the derived
	// type. Null gets no controller and a count of 0.
	template<typename OtherType>
	explicit TSharedPtr(OtherType* InObject)
		: Object(InObject)
		, Controller(InObject ? new SharedPointerInternals::TDeletingReferenceController<OtherType>(InObject) : nullptr)
	{
	}

	template<typename OtherType>
	TSharedPtr(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
		: TSharedPtr(Proxy.Object)
	{
	}

	TSharedPtr(const TSharedPtr& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		if (Controller)
		{
			Controller->AddSharedReference();
		}
	}

	TSharedPtr(TSharedPtr&& Other) noexcept : Object(Other.Object), Controller(Other.Controller)
	{
		// Clearing the source keeps its destructor from releasing the reference that has just
		// moved here.
		Other.Object = nullptr;
		Other.Controller = nullptr;
	}

	~TSharedPtr() { Reset(); }

	TSharedPtr& operator=(const TSharedPtr& Other)
	{
		// The copy takes its reference before the old one goes, so self-assignment cannot drop the
		// count to zero. After the swap, Copy releases the old object on leaving scope.
		TSharedPtr Copy(Other);
		SwapWith(Copy);
		return *this;
	}

	TSharedPtr& operator=(TSharedPtr&& Other) noexcept
	{
		TSharedPtr Moved(MoveTemp(Other));
		SwapWith(Moved);
		return *this;
	}

	TSharedPtr& operator=(std::nullptr_t)
	{
		Reset();
		return *this;
	}

	template<typename OtherType>
	TSharedPtr& operator=(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
	{
		TSharedPtr Copy(Proxy);
		SwapWith(Copy);
		return *this;
	}

	void Reset()
	{
		// Both fields are cleared before the release, because the object's destructor may run
		// inside it and could reach this pointer again.
		SharedPointerInternals::FReferenceControllerBase* OldController = Controller;
		Object = nullptr;
		Controller = nullptr;
		if (OldController)
		{
			OldController->ReleaseSharedReference();
		}
	}

	FORCEINLINE ObjectType* Get() const { return Object; }
	FORCEINLINE bool IsValid() const { return Object != nullptr; }
	FORCEINLINE explicit operator bool() const { return Object != nullptr; }

	FORCEINLINE ObjectType* operator->() const
	{
		check(IsValid());
		return Object;
	}

	// The void test depends on T so that TSharedPtr<void> can still be instantiated; it merely
	// lacks this operator.
	template<typename T = ObjectType, typename = typename std::enable_if<!std::is_void<T>::value>::type>
	FORCEINLINE T& operator*() const
	{
		check(IsValid());
		return *Object;
	}

	int32 GetSharedReferenceCount() const { return Controller ? Controller->GetSharedReferenceCount() : 0; }

	bool operator==(std::nullptr_t) const { return Object == nullptr; }
	bool operator!=(std::nullptr_t) const { return Object != nullptr; }

private:
	void SwapWith(TSharedPtr& Other)
	{
		::Swap(Object, Other.Object);
		::Swap(Controller, Other.Controller);
	}

	// Object and Controller are both null or both set, and change together.
	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};
