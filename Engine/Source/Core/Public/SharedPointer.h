#pragma once

// Reference-counted pointers: TSharedPtr (may be null), TSharedRef (never null), TWeakPtr.
// The counts are atomic, so pointers may be shared between threads.

#include "CoreTypes.h"
#include "AssertionMacros.h"

#include <atomic>
#include <new>

namespace SharedPointerInternals
{
	class FReferenceControllerBase
	{
	public:
		FReferenceControllerBase() = default;
		FReferenceControllerBase(const FReferenceControllerBase&) = delete;
		FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
		virtual ~FReferenceControllerBase() = default;
		virtual void DestroyObject() = 0;

		void AddSharedReference() { SharedReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		// Adds a shared reference unless the object is already gone (for TWeakPtr::Pin).
		bool ConditionallyAddSharedReference()
		{
			int32 Count = SharedReferenceCount.load(std::memory_order_relaxed);
			while (Count > 0)
			{
				if (SharedReferenceCount.compare_exchange_weak(Count, Count + 1, std::memory_order_relaxed))
				{
					return true;
				}
			}
			return false;
		}

		void ReleaseSharedReference()
		{
			if (SharedReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				DestroyObject();
				ReleaseWeakReference();
			}
		}

		void AddWeakReference() { WeakReferenceCount.fetch_add(1, std::memory_order_relaxed); }

		void ReleaseWeakReference()
		{
			if (WeakReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
			{
				delete this;
			}
		}

		int32 GetSharedReferenceCount() const { return SharedReferenceCount.load(std::memory_order_relaxed); }

	private:
		std::atomic<int32> SharedReferenceCount{1};
		// One weak reference stands for all the shared ones together.
		std::atomic<int32> WeakReferenceCount{1};
	};

	template<typename ObjectType>
	class TDeletingReferenceController : public FReferenceControllerBase
	{
	public:
		explicit TDeletingReferenceController(ObjectType* InObject) : Object(InObject) {}
		virtual void DestroyObject() override { delete Object; }

	private:
		ObjectType* Object;
	};

	// Holds the object in the same block as the counts (MakeShared).
	template<typename ObjectType>
	class TIntrusiveReferenceController : public FReferenceControllerBase
	{
	public:
		template<typename... ArgTypes>
		explicit TIntrusiveReferenceController(ArgTypes&&... Args)
		{
			new ((void*)Storage) ObjectType(Forward<ArgTypes>(Args)...);
		}

		ObjectType* GetObjectPtr() { return reinterpret_cast<ObjectType*>(Storage); }
		virtual void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

	private:
		alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
	};

	template<typename ObjectType>
	struct TRawPtrProxy
	{
		ObjectType* Object;
		explicit TRawPtrProxy(ObjectType* InObject) : Object(InObject) {}
	};

	struct FStaticCastTag {};
}

template<typename ObjectType> class TSharedRef;
template<typename ObjectType> class TSharedPtr;
template<typename ObjectType> class TWeakPtr;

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
		Other.Object = nullptr;
		Other.Controller = nullptr;
	}

	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TSharedPtr(const TSharedPtr<OtherType>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		if (Controller)
		{
			Controller->AddSharedReference();
		}
	}

	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TSharedPtr(const TSharedRef<OtherType>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Controller->AddSharedReference();
	}

	template<typename OtherType>
	TSharedPtr(const TSharedPtr<OtherType>& Other, SharedPointerInternals::FStaticCastTag)
		: Object(static_cast<ObjectType*>(Other.Object)), Controller(Other.Controller)
	{
		if (Controller)
		{
			Controller->AddSharedReference();
		}
	}

	~TSharedPtr() { Reset(); }

	TSharedPtr& operator=(const TSharedPtr& Other)
	{
		TSharedPtr Copy(Other);
		SwapWith(Copy);
		return *this;
	}

	TSharedPtr& operator=(TSharedPtr&& Other) noexcept
	{
		if (this != &Other)
		{
			Reset();
			Object = Other.Object;
			Controller = Other.Controller;
			Other.Object = nullptr;
			Other.Controller = nullptr;
		}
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

	template<typename T = ObjectType, typename = typename std::enable_if<!std::is_void<T>::value>::type>
	FORCEINLINE T& operator*() const
	{
		check(IsValid());
		return *Object;
	}

	TSharedRef<ObjectType> ToSharedRef() const
	{
		check(IsValid());
		return TSharedRef<ObjectType>(*this);
	}

	int32 GetSharedReferenceCount() const { return Controller ? Controller->GetSharedReferenceCount() : 0; }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }

	template<typename OtherType>
	bool operator==(const TSharedPtr<OtherType>& Other) const { return Object == Other.Get(); }
	template<typename OtherType>
	bool operator!=(const TSharedPtr<OtherType>& Other) const { return Object != Other.Get(); }
	bool operator==(std::nullptr_t) const { return Object == nullptr; }
	bool operator!=(std::nullptr_t) const { return Object != nullptr; }

private:
	template<typename> friend class TSharedPtr;
	template<typename> friend class TSharedRef;
	template<typename> friend class TWeakPtr;
	template<typename T, typename... ArgTypes> friend TSharedRef<T> MakeShared(ArgTypes&&... Args);

	void SwapWith(TSharedPtr& Other)
	{
		::Swap(Object, Other.Object);
		::Swap(Controller, Other.Controller);
	}

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

template<typename ObjectType>
class TSharedRef
{
public:
	template<typename OtherType>
	explicit TSharedRef(OtherType* InObject)
		: TSharedRef(TSharedPtr<ObjectType>(InObject))
	{
	}

	template<typename OtherType>
	TSharedRef(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
		: TSharedRef(TSharedPtr<ObjectType>(Proxy.Object))
	{
	}

	TSharedRef(const TSharedRef& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Controller->AddSharedReference();
	}

	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TSharedRef(const TSharedRef<OtherType>& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		Controller->AddSharedReference();
	}

	~TSharedRef()
	{
		Controller->ReleaseSharedReference();
	}

	TSharedRef& operator=(const TSharedRef& Other)
	{
		Other.Controller->AddSharedReference();
		Controller->ReleaseSharedReference();
		Object = Other.Object;
		Controller = Other.Controller;
		return *this;
	}

	FORCEINLINE ObjectType* operator->() const { return Object; }
	FORCEINLINE ObjectType& Get() const { return *Object; }

	template<typename T = ObjectType, typename = typename std::enable_if<!std::is_void<T>::value>::type>
	FORCEINLINE T& operator*() const { return *Object; }

	int32 GetSharedReferenceCount() const { return Controller->GetSharedReferenceCount(); }
	bool IsUnique() const { return GetSharedReferenceCount() == 1; }

	bool operator==(const TSharedRef& Other) const { return Object == Other.Object; }
	bool operator!=(const TSharedRef& Other) const { return Object != Other.Object; }

private:
	template<typename> friend class TSharedPtr;
	template<typename> friend class TSharedRef;
	template<typename> friend class TWeakPtr;
	template<typename T, typename... ArgTypes> friend TSharedRef<T> MakeShared(ArgTypes&&... Args);

	// Only from a valid shared pointer.
	explicit TSharedRef(const TSharedPtr<ObjectType>& Ptr) : Object(Ptr.Object), Controller(Ptr.Controller)
	{
		checkf(Object != nullptr, TEXT("A shared reference cannot be null"));
		Controller->AddSharedReference();
	}

	TSharedRef(ObjectType* InObject, SharedPointerInternals::FReferenceControllerBase* InController)
		: Object(InObject), Controller(InController)
	{
	}

	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

template<typename ObjectType>
class TWeakPtr
{
public:
	constexpr TWeakPtr() : Object(nullptr), Controller(nullptr) {}
	constexpr TWeakPtr(std::nullptr_t) : Object(nullptr), Controller(nullptr) {}

	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TWeakPtr(const TSharedPtr<OtherType>& Shared) : Object(Shared.Object), Controller(Shared.Controller)
	{
		if (Controller)
		{
			Controller->AddWeakReference();
		}
	}

	template<typename OtherType, typename = typename std::enable_if<std::is_convertible<OtherType*, ObjectType*>::value>::type>
	TWeakPtr(const TSharedRef<OtherType>& Shared) : Object(Shared.Object), Controller(Shared.Controller)
	{
		Controller->AddWeakReference();
	}

	TWeakPtr(const TWeakPtr& Other) : Object(Other.Object), Controller(Other.Controller)
	{
		if (Controller)
		{
			Controller->AddWeakReference();
		}
	}

	~TWeakPtr() { Reset(); }

	TWeakPtr& operator=(const TWeakPtr& Other)
	{
		if (Other.Controller)
		{
			Other.Controller->AddWeakReference();
		}
		Reset();
		Object = Other.Object;
		Controller = Other.Controller;
		return *this;
	}

	void Reset()
	{
		SharedPointerInternals::FReferenceControllerBase* OldController = Controller;
		Object = nullptr;
		Controller = nullptr;
		if (OldController)
		{
			OldController->ReleaseWeakReference();
		}
	}

	// A shared pointer to the object, or null when it is gone.
	TSharedPtr<ObjectType> Pin() const
	{
		TSharedPtr<ObjectType> Result;
		if (Controller && Controller->ConditionallyAddSharedReference())
		{
			Result.Object = Object;
			Result.Controller = Controller;
		}
		return Result;
	}

	bool IsValid() const { return Controller && Controller->GetSharedReferenceCount() > 0; }

private:
	ObjectType* Object;
	SharedPointerInternals::FReferenceControllerBase* Controller;
};

// One allocation for the object and its counts.
template<typename ObjectType, typename... ArgTypes>
TSharedRef<ObjectType> MakeShared(ArgTypes&&... Args)
{
	auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<ObjectType>(Forward<ArgTypes>(Args)...);
	return TSharedRef<ObjectType>(Controller->GetObjectPtr(), Controller);
}

template<typename CastToType, typename CastFromType>
TSharedPtr<CastToType> StaticCastSharedPtr(const TSharedPtr<CastFromType>& InPtr)
{
	return TSharedPtr<CastToType>(InPtr, SharedPointerInternals::FStaticCastTag());
}

template<typename CastToType, typename CastFromType>
TSharedRef<CastToType> StaticCastSharedRef(const TSharedRef<CastFromType>& InRef)
{
	return StaticCastSharedPtr<CastToType>(TSharedPtr<CastFromType>(InRef)).ToSharedRef();
}
