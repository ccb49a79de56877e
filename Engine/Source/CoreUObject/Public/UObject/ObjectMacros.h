#pragma once

// Flag words of the object system and the macros that declare a reflected class.

#include "Core.h"

class UObject;
class UClass;
struct FFrame;
enum EObjectFlags : uint32;

// Object memory: allocation for a class's object (zero-filled, registered under its outer with
// the given or an engine-chosen name) and the matching release.
UObject* StaticAllocateObject(UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags, SIZE_T InSize = 0);
void FreeUObjectMemory(void* Ptr);

// Object flags.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0x00000000,
	RF_Public = 0x00000001,
	RF_Standalone = 0x00000002,
	RF_Native = 0x00000004,
	RF_Transactional = 0x00000008,
	RF_ClassDefaultObject = 0x00000010,
	RF_ArchetypeObject = 0x00000020,
	RF_Transient = 0x00000040,
	RF_RootSet = 0x00000080,
	RF_Unreachable = 0x00000100,
	RF_TagGarbageTemp = 0x00000200,
	RF_NeedLoad = 0x00000400,
	RF_BeginDestroyed = 0x00008000,
	RF_FinishDestroyed = 0x00010000,
	RF_PendingKill = 0x20000000,
	RF_AllFlags = 0xffffffff,
};

FORCEINLINE constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags((uint32)A | (uint32)B); }
FORCEINLINE constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags((uint32)A & (uint32)B); }
FORCEINLINE constexpr EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~(uint32)A); }
FORCEINLINE EObjectFlags& operator|=(EObjectFlags& A, EObjectFlags B) { return A = A | B; }
FORCEINLINE EObjectFlags& operator&=(EObjectFlags& A, EObjectFlags B) { return A = A & B; }

// Class flags (the registered flag word of a class).
enum EClassFlags : uint32
{
	CLASS_None = 0x00000000u,
	CLASS_Abstract = 0x00000001u,
	CLASS_DefaultConfig = 0x00000002u,
	CLASS_Config = 0x00000004u,
	CLASS_Transient = 0x00000008u,
	CLASS_Parsed = 0x00000010u,
	CLASS_AdvancedDisplay = 0x00000040u,
	CLASS_Native = 0x00000080u,
	CLASS_NoExport = 0x00000100u,
	CLASS_NotPlaceable = 0x00000200u,
	CLASS_PerObjectConfig = 0x00000400u,
	CLASS_EditInlineNew = 0x00001000u,
	CLASS_CollapseCategories = 0x00002000u,
	CLASS_Interface = 0x00004000u,
	CLASS_CustomConstructor = 0x00008000u,
	CLASS_Const = 0x00010000u,
	CLASS_PointersDefaultToAutoWeak = 0x00020000u,
	CLASS_CompiledFromBlueprint = 0x00040000u,
	CLASS_MinimalAPI = 0x00080000u,
	CLASS_RequiredAPI = 0x00100000u,
	CLASS_DefaultToInstanced = 0x00200000u,
	CLASS_TokenStreamAssembled = 0x00400000u,
	CLASS_HasInstancedReference = 0x00800000u,
	CLASS_Hidden = 0x01000000u,
	CLASS_Deprecated = 0x02000000u,
	CLASS_HideDropDown = 0x04000000u,
	CLASS_Exported = 0x08000000u,
	CLASS_Intrinsic = 0x10000000u,
	CLASS_Constructed = 0x20000000u,
	CLASS_ConfigDoNotCheckDefaults = 0x40000000u,
	CLASS_NewerVersionExists = 0x80000000u,
};

// Flags a content class takes over from its parent.
#define CLASS_Inherit (CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | \
	CLASS_ConfigDoNotCheckDefaults | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | \
	CLASS_Deprecated | CLASS_DefaultToInstanced)

// Cast flags: one bit per engine class that Cast can test without walking the class chain.
typedef uint64 EClassCastFlags;
#define CASTCLASS_None 0x0000000000000000ull
#define CASTCLASS_UField 0x0000000000000001ull
#define CASTCLASS_UIntProperty 0x0000000000000002ull
#define CASTCLASS_UObjectPropertyBase 0x0000000000000004ull
#define CASTCLASS_UByteProperty 0x0000000000000008ull
#define CASTCLASS_UStrProperty 0x0000000000000010ull
#define CASTCLASS_UFloatProperty 0x0000000000000020ull
#define CASTCLASS_UBoolProperty 0x0000000000000040ull
#define CASTCLASS_UNameProperty 0x0000000000000080ull
#define CASTCLASS_UObjectProperty 0x0000000000000100ull
#define CASTCLASS_UStructProperty 0x0000000000000200ull
#define CASTCLASS_UFunction 0x0000000000000400ull
#define CASTCLASS_UStruct 0x0000000000000800ull
#define CASTCLASS_UClass 0x0000000000001000ull
#define CASTCLASS_UScriptStruct 0x0000000000002000ull
#define CASTCLASS_UEnum 0x0000000000004000ull
#define CASTCLASS_UProperty 0x0000000000008000ull
#define CASTCLASS_UPackage 0x0000000000010000ull
#define CASTCLASS_UNumericProperty 0x0000000000020000ull

// Function flags.
enum EFunctionFlags : uint32
{
	FUNC_None = 0x00000000u,
	FUNC_Final = 0x00000001u,
	FUNC_RequiredAPI = 0x00000002u,
	FUNC_BlueprintAuthorityOnly = 0x00000004u,
	FUNC_BlueprintCosmetic = 0x00000008u,
	FUNC_Net = 0x00000040u,
	FUNC_NetReliable = 0x00000080u,
	FUNC_NetRequest = 0x00000100u,
	FUNC_Exec = 0x00000200u,
	FUNC_Native = 0x00000400u,
	FUNC_Event = 0x00000800u,
	FUNC_NetResponse = 0x00001000u,
	FUNC_Static = 0x00002000u,
	FUNC_NetMulticast = 0x00004000u,
	FUNC_MulticastDelegate = 0x00010000u,
	FUNC_Public = 0x00020000u,
	FUNC_Private = 0x00040000u,
	FUNC_Protected = 0x00080000u,
	FUNC_Delegate = 0x00100000u,
	FUNC_NetServer = 0x00200000u,
	FUNC_HasOutParms = 0x00400000u,
	FUNC_HasDefaults = 0x00800000u,
	FUNC_NetClient = 0x01000000u,
	FUNC_DLLImport = 0x02000000u,
	FUNC_BlueprintCallable = 0x04000000u,
	FUNC_BlueprintEvent = 0x08000000u,
	FUNC_BlueprintPure = 0x10000000u,
	FUNC_Const = 0x40000000u,
	FUNC_NetValidate = 0x80000000u,
	FUNC_AllFlags = 0xffffffffu,
};

// Property flags.
typedef uint64 EPropertyFlags;
#define CPF_None 0x0000000000000000ull
#define CPF_Edit 0x0000000000000001ull
#define CPF_ConstParm 0x0000000000000002ull
#define CPF_BlueprintVisible 0x0000000000000004ull
#define CPF_ExportObject 0x0000000000000008ull
#define CPF_BlueprintReadOnly 0x0000000000000010ull
#define CPF_Net 0x0000000000000020ull
#define CPF_EditFixedSize 0x0000000000000040ull
#define CPF_Parm 0x0000000000000080ull
#define CPF_OutParm 0x0000000000000100ull
#define CPF_ZeroConstructor 0x0000000000000200ull
#define CPF_ReturnParm 0x0000000000000400ull
#define CPF_DisableEditOnTemplate 0x0000000000000800ull
#define CPF_Transient 0x0000000000002000ull
#define CPF_Config 0x0000000000004000ull
#define CPF_DisableEditOnInstance 0x0000000000010000ull
#define CPF_EditConst 0x0000000000020000ull
#define CPF_GlobalConfig 0x0000000000040000ull
#define CPF_InstancedReference 0x0000000000080000ull
#define CPF_DuplicateTransient 0x0000000000200000ull
#define CPF_SubobjectReference 0x0000000000400000ull
#define CPF_SaveGame 0x0000000001000000ull
#define CPF_NoClear 0x0000000002000000ull
#define CPF_ReferenceParm 0x0000000008000000ull
#define CPF_BlueprintAssignable 0x0000000010000000ull
#define CPF_Deprecated 0x0000000020000000ull
#define CPF_IsPlainOldData 0x0000000040000000ull
#define CPF_RepSkip 0x0000000080000000ull
#define CPF_RepNotify 0x0000000100000000ull
#define CPF_Interp 0x0000000200000000ull
#define CPF_NonTransactional 0x0000000400000000ull
#define CPF_EditorOnly 0x0000000800000000ull
#define CPF_NoDestructor 0x0000001000000000ull
#define CPF_AutoWeak 0x0000004000000000ull
#define CPF_ContainsInstancedReference 0x0000008000000000ull
#define CPF_AssetRegistrySearchable 0x0000010000000000ull
#define CPF_SimpleDisplay 0x0000020000000000ull
#define CPF_AdvancedDisplay 0x0000040000000000ull
#define CPF_Protected 0x0000080000000000ull
#define CPF_BlueprintCallable 0x0000100000000000ull
#define CPF_BlueprintAuthorityOnly 0x0000200000000000ull
#define CPF_TextExportTransient 0x0000400000000000ull
#define CPF_NonPIETransient 0x0000800000000000ull
#define CPF_ExposeOnSpawn 0x0001000000000000ull
// What the engine adds to plain numeric and enumeration properties on its own.
#define CPF_PlainData (CPF_IsPlainOldData | CPF_ZeroConstructor | CPF_NoDestructor)

// Package flags.
#define PKG_None 0x00000000u
#define PKG_ClientOptional 0x00000002u
#define PKG_ServerSideOnly 0x00000004u
#define PKG_CompiledIn 0x00000010u
#define PKG_EditorOnly 0x00000040u

// Marker arguments of the special constructors.
enum EStaticConstructor { EC_StaticConstructor };
enum ECppProperty { EC_CppProperty };
enum EInternal { EC_Internal };

// The native side of a script call: a member thunk that reads its parameters from the frame and
// writes the return value to Result.
#define RESULT_DECL void* const Result
#define RESULT_PARAM Result
typedef void (UObject::*Native)(FFrame& TheStack, RESULT_DECL);
#define DECLARE_FUNCTION(func) void func(FFrame& Stack, RESULT_DECL)

// Setting a member of a zeroed scratch block (not a constructed object) is how the engine finds a
// bool's byte and mask; the vptr sanitizer must not look at such accesses.
#if defined(__clang__) || defined(__GNUC__)
#define UE_NO_SANITIZE_VPTR __attribute__((no_sanitize("vptr")))
#else
#define UE_NO_SANITIZE_VPTR
#endif

// Offset of a member in a class that is not standard layout (engine classes have a vtable).
#define UE_STRUCT_OFFSET(Struct, Member) \
	([]() { \
		_Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"") \
		return (int32)offsetof(Struct, Member); \
		_Pragma("GCC diagnostic pop") \
	}())
#define CPP_PROPERTY_BASE(Member, Struct) UE_STRUCT_OFFSET(Struct, Member)

// Bool property helper: one function that sets the member in a block; the engine runs it on a
// zeroed scratch block of the class's size to find the member's byte offset and bit mask.
#define CPP_BOOL_PROPERTY_BITMASK_STRUCT(BitFieldName, ClassName, BitFieldType) \
	struct ClassName##_Set##BitFieldName \
	{ \
		UE_NO_SANITIZE_VPTR static void SetBit(void* Obj) { ((ClassName*)Obj)->BitFieldName = 1; } \
	}
#define CPP_BOOL_PROPERTY_OFFSET(BitFieldName, ClassName) \
	(int32)FBoolPropertyHelper::FindOffset(&ClassName##_Set##BitFieldName::SetBit, sizeof(ClassName))
#define CPP_BOOL_PROPERTY_BITMASK(BitFieldName, ClassName) \
	FBoolPropertyHelper::FindMask(&ClassName##_Set##BitFieldName::SetBit, sizeof(ClassName))

// Offset of a native interface base inside an implementing class (an aligned stand-in address keeps
// the sanitizers quiet about the pointer arithmetic).
#define VTABLE_OFFSET(Class, MultipleInheritanceParent) \
	((int32)(((PTRINT) static_cast<MultipleInheritanceParent*>((Class*)0x1000)) - 0x1000))

// Inside a reflected class's body: its static class, super type, flags and object allocation.
// TPackage is the module name: the class lives in the package "/Script/<TPackage>".
#define DECLARE_CLASS(TClass, TSuperClass, TStaticFlags, TStaticCastFlags, TPackage, TRequiredAPI) \
private: \
	static UClass* GetPrivateStaticClass(const TCHAR* Package); \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static constexpr uint32 StaticClassFlags = (uint32)(TStaticFlags); \
	static constexpr EClassCastFlags StaticClassCastFlags = (EClassCastFlags)(TStaticCastFlags); \
	static const TCHAR* StaticPackage() { return TEXT("/Script/" #TPackage); } \
	static UClass* StaticClass() { return GetPrivateStaticClass(StaticPackage()); } \
	static void StaticRegisterNatives##TClass(); \
	friend UClass* Z_Construct_UClass_##TClass(); \
	/* Non-throwing: when the allocator has no memory, new gives null and constructs nothing. */ \
	void* operator new(const size_t InSize, UObject* InOuter, FName InName = NAME_None, EObjectFlags InSetFlags = RF_NoFlags) noexcept \
	{ \
		return StaticAllocateObject(StaticClass(), InOuter, InName, InSetFlags, InSize); \
	} \
	void operator delete(void*, UObject*, FName, EObjectFlags) {} \
	void operator delete(void* Ptr) { FreeUObjectMemory(Ptr); } \
private:

// Declares the class within which objects of this class must live (UObject for nearly all).
#define DECLARE_WITHIN(TWithinClass) \
public: \
	typedef TWithinClass WithinClass; \
private:

// Overrides the configuration name that the class registers with (UObject's is "Engine").
#define DECLARE_CONFIG_NAME(Name) \
public: \
	static const TCHAR* StaticConfigName() { return Name; } \
private:

// The static class body: the class object made on the first StaticClass() call.
#define IMPLEMENT_STATIC_CLASS_BODY(TClass) \
	UClass* TClass::GetPrivateStaticClass(const TCHAR* Package) \
	{ \
		static UClass* PrivateStaticClass = nullptr; \
		if (!PrivateStaticClass) \
		{ \
			GetPrivateStaticClassBody<TClass>(Package, TEXT(#TClass) + 1, PrivateStaticClass, &TClass::StaticRegisterNatives##TClass); \
		} \
		return PrivateStaticClass; \
	}

// The static class body plus the class-info record that puts the class in the compiled-in class
// list at static initialisation (so its place in the file fixes its place in the list).
#define IMPLEMENT_CLASS(TClass, TClassCrc) \
	static TClassCompiledInDefer<TClass> AutoInitialize##TClass(TEXT(#TClass), sizeof(TClass), TClassCrc); \
	IMPLEMENT_STATIC_CLASS_BODY(TClass)

// A class with no native functions.
#define IMPLEMENT_NO_NATIVES(TClass) \
	void TClass::StaticRegisterNatives##TClass() {}

// UHT-style spelling of "no API macro".
#define NO_API
