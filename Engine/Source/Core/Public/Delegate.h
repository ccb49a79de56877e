/*
 * Wraps different kinds of callable behind one interface, so that code can store and call them
 * knowing only the signature. The Create functions allocate an instance for the kind of callable,
 * and the delegate owns that instance through a single pointer, null when unbound. Execute passes
 * its arguments through the instance's virtual call; copying clones the instance, moving hands it
 * over, and Unbind deletes it. The Bind functions create a new delegate and move it into place,
 * which drops the earlier binding.
 */
#pragma once

// Delegates: a callable bound to a raw object and method, a static function or a lambda.
// DECLARE_DELEGATE... declares a delegate type.

#include "CoreTypes.h"
#include "AssertionMacros.h"

template<typename RetType, typename... ParamTypes>
class IBaseDelegateInstance
{
public:
	// Virtual because Unbind deletes instances through this base type; captured state would not be
	// destroyed otherwise.
	virtual ~IBaseDelegateInstance() = default;
	virtual RetType Execute(ParamTypes... Params) const = 0;
	virtual IBaseDelegateInstance* Clone() const = 0;
};

// Calls a method on an object it does not own. Clone copies just the pointer, so the object must
// outlive every copy of the delegate that may still be executed. bConst selects the const form of
// both the object pointer and the method pointer, which keeps the two compatible.
template<bool bConst, typename UserClass, typename RetType, typename... ParamTypes>
class TRawMethodDelegateInstance : public IBaseDelegateInstance<RetType, ParamTypes...>
{
public:
	typedef typename std::conditional<bConst, const UserClass, UserClass>::type ObjectType;
	typedef typename std::conditional<bConst,
		RetType (UserClass::*)(ParamTypes...) const,
		RetType (UserClass::*)(ParamTypes...)>::type MethodPtrType;

	TRawMethodDelegateInstance(ObjectType* InUserObject, MethodPtrType MethodPtr)
		: UserObject(InUserObject)
		, Method(MethodPtr)
	{
		// Both are needed to call anything: a delegate bound to nothing is a bug at the caller.
		check(InUserObject != nullptr && MethodPtr != nullptr);
	}

	virtual RetType Execute(ParamTypes... Params) const override
	{
		// ParamTypes come from the delegate's signature, not from the call, so Forward moves
		// parameters taken by value and passes lvalue references on as they are.
		return (UserObject->*Method)(Forward<ParamTypes>(Params)...);
	}

	virtual IBaseDelegateInstance<RetType, ParamTypes...>* Clone() const override
	{
		return new TRawMethodDelegateInstance(*this);
	}

private:
	ObjectType* UserObject;
	MethodPtrType Method;
};

template<typename RetType, typename... ParamTypes>
class TStaticDelegateInstance : public IBaseDelegateInstance<RetType, ParamTypes...>
{
public:
	typedef RetType (*FuncPtrType)(ParamTypes...);

	explicit TStaticDelegateInstance(FuncPtrType InStaticFuncPtr)
		: StaticFuncPtr(InStaticFuncPtr)
	{
		check(InStaticFuncPtr != nullptr);
	}

	virtual RetType Execute(ParamTypes... Params) const override
	{
		return StaticFuncPtr(Forward<ParamTypes>(Params)...);
	}

	virtual IBaseDelegateInstance<RetType, ParamTypes...>* Clone() const override
	{
		return new TStaticDelegateInstance(*this);
	}

private:
	FuncPtrType StaticFuncPtr;
};

// Keeps its own functor on the heap. Clone copies the captures too, so two copies of a delegate no
// longer share state captured by value. As Clone is virtual and uses the copy constructor, the
// functor must be copyable.
template<typename FunctorType, typename RetType, typename... ParamTypes>
class TFunctorDelegateInstance : public IBaseDelegateInstance<RetType, ParamTypes...>
{
public:
	explicit TFunctorDelegateInstance(const FunctorType& InFunctor) : Functor(InFunctor) {}
	explicit TFunctorDelegateInstance(FunctorType&& InFunctor) : Functor(MoveTemp(InFunctor)) {}

	virtual RetType Execute(ParamTypes... Params) const override
	{
		return Functor(Forward<ParamTypes>(Params)...);
	}

	virtual IBaseDelegateInstance<RetType, ParamTypes...>* Clone() const override
	{
		return new TFunctorDelegateInstance(*this);
	}

private:
	// Mutable because Execute is const while a lambda may change its captures; such changes last
	// from one call to the next.
	mutable FunctorType Functor;
};

// A single-cast delegate; copying copies the binding.
template<typename RetType, typename... ParamTypes>
class TBaseDelegate
{
public:
	typedef IBaseDelegateInstance<RetType, ParamTypes...> InstanceType;

	TBaseDelegate() = default;
	TBaseDelegate(std::nullptr_t) {}

	TBaseDelegate(const TBaseDelegate& Other)
		: Instance(Other.Instance ? Other.Instance->Clone() : nullptr)
	{
	}

	TBaseDelegate(TBaseDelegate&& Other) noexcept
		: Instance(Other.Instance)
	{
		Other.Instance = nullptr;
	}

	~TBaseDelegate() { Unbind(); }

	TBaseDelegate& operator=(const TBaseDelegate& Other)
	{
		if (this != &Other)
		{
			// Cloned before the old binding is dropped, so that an exception while copying leaves
			// this delegate as it was.
			InstanceType* NewInstance = Other.Instance ? Other.Instance->Clone() : nullptr;
			Unbind();
			Instance = NewInstance;
		}
		return *this;
	}

	TBaseDelegate& operator=(TBaseDelegate&& Other) noexcept
	{
		// Without this test a self-move would delete the instance and then take over the null left
		// behind, losing the binding.
		if (this != &Other)
		{
			Unbind();
			Instance = Other.Instance;
			Other.Instance = nullptr;
		}
		return *this;
	}

	template<typename UserClass>
	static TBaseDelegate CreateRaw(UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...))
	{
		return TBaseDelegate(new TRawMethodDelegateInstance<false, UserClass, RetType, ParamTypes...>(InUserObject, InFunc));
	}

	// Chosen for const methods, on const or non-const objects. UserClass is deduced from both
	// arguments, so the pointer's type and the method's class must agree.
	template<typename UserClass>
	static TBaseDelegate CreateRaw(const UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...) const)
	{
		return TBaseDelegate(new TRawMethodDelegateInstance<true, UserClass, RetType, ParamTypes...>(InUserObject, InFunc));
	}

	static TBaseDelegate CreateStatic(RetType (*InFunc)(ParamTypes...))
	{
		return TBaseDelegate(new TStaticDelegateInstance<RetType, ParamTypes...>(InFunc));
	}

	template<typename FunctorType>
	static TBaseDelegate CreateLambda(FunctorType&& InFunctor)
	{
		// Decay strips the reference and const, so a named lambda is copied into the instance
		// rather than referred to, and a temporary one is moved in.
		typedef typename std::decay<FunctorType>::type StoredType;
		return TBaseDelegate(new TFunctorDelegateInstance<StoredType, RetType, ParamTypes...>(Forward<FunctorType>(InFunctor)));
	}

	template<typename UserClass>
	void BindRaw(UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...))
	{
		*this = CreateRaw(InUserObject, InFunc);
	}

	template<typename UserClass>
	void BindRaw(const UserClass* InUserObject, RetType (UserClass::*InFunc)(ParamTypes...) const)
	{
		*this = CreateRaw(InUserObject, InFunc);
	}

	void BindStatic(RetType (*InFunc)(ParamTypes...)) { *this = CreateStatic(InFunc); }

	template<typename FunctorType>
	void BindLambda(FunctorType&& InFunctor) { *this = CreateLambda(Forward<FunctorType>(InFunctor)); }

	FORCEINLINE bool IsBound() const { return Instance != nullptr; }

	void Unbind()
	{
		// The member is cleared before the delete, so that a captured object whose destructor
		// reaches this delegate finds it unbound and cannot delete the instance twice. Calling
		// this while unbound does nothing.
		InstanceType* OldInstance = Instance;
		Instance = nullptr;
		delete OldInstance;
	}

	RetType Execute(ParamTypes... Params) const
	{
		// There is no default result to return when nothing is bound, so callers test IsBound
		// first or, for void delegates, use ExecuteIfBound.
		checkf(Instance != nullptr, TEXT("Execute called on an unbound delegate"));
		// The functor runs in place, not from a copy, so the binding must stay until the call
		// returns.
		return Instance->Execute(Forward<ParamTypes>(Params)...);
	}

	// Only for delegates without a result: calls when bound; true when it called.
	template<typename R = RetType, typename = typename std::enable_if<std::is_void<R>::value>::type>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		if (Instance)
		{
			Instance->Execute(Forward<ParamTypes>(Params)...);
			return true;
		}
		return false;
	}

private:
	// Takes ownership of the instance. It is private so that only the Create functions supply one,
	// each freshly allocated.
	explicit TBaseDelegate(InstanceType* InInstance) : Instance(InInstance) {}

	InstanceType* Instance = nullptr;
};

// These make aliases, not new types: two names declared with the same signature are
// interchangeable.
#define DECLARE_DELEGATE(DelegateName) typedef TBaseDelegate<void> DelegateName;
#define DECLARE_DELEGATE_OneParam(DelegateName, Param1Type) typedef TBaseDelegate<void, Param1Type> DelegateName;
#define DECLARE_DELEGATE_TwoParams(DelegateName, Param1Type, Param2Type) typedef TBaseDelegate<void, Param1Type, Param2Type> DelegateName;
#define DECLARE_DELEGATE_ThreeParams(DelegateName, Param1Type, Param2Type, Param3Type) \
	typedef TBaseDelegate<void, Param1Type, Param2Type, Param3Type> DelegateName;
#define DECLARE_DELEGATE_FourParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type) \
	typedef TBaseDelegate<void, Param1Type, Param2Type, Param3Type, Param4Type> DelegateName;
#define DECLARE_DELEGATE_FiveParams(DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type) \
	typedef TBaseDelegate<void, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type> DelegateName;

// The result type comes first here. Unless it is void, ExecuteIfBound is not available.
#define DECLARE_DELEGATE_RetVal(RetValType, DelegateName) typedef TBaseDelegate<RetValType> DelegateName;
#define DECLARE_DELEGATE_RetVal_OneParam(RetValType, DelegateName, Param1Type) \
	typedef TBaseDelegate<RetValType, Param1Type> DelegateName;
#define DECLARE_DELEGATE_RetVal_TwoParams(RetValType, DelegateName, Param1Type, Param2Type) \
	typedef TBaseDelegate<RetValType, Param1Type, Param2Type> DelegateName;
#define DECLARE_DELEGATE_RetVal_ThreeParams(RetValType, DelegateName, Param1Type, Param2Type, Param3Type) \
	typedef TBaseDelegate<RetValType, Param1Type, Param2Type, Param3Type> DelegateName;
