// Tables that must not compile; the build test names the case with -DMISTYPED_CASE=N and
// expects the compiler's message.
#include "CoreUObject.h"

UPackage* Z_Construct_UPackage_CoreUObjectTests();

class UTestMistyped : public UObject
{
	DECLARE_CLASS(UTestMistyped, UObject, CLASS_Intrinsic, CASTCLASS_None, CoreUObjectTests, NO_API)
public:
	UTestMistyped(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	int32 Scale(int32 Value, float Factor) { return (int32)((float)Value * Factor); }
	void Take(double Value) { (void)Value; }
};
IMPLEMENT_STATIC_CLASS_BODY(UTestMistyped)

BEGIN_CLASS_TABLE(UTestMistyped, Z_Construct_UClass_UObject, Z_Construct_UPackage_CoreUObjectTests)
#if MISTYPED_CASE == 1
	// One parameter name for two parameters.
	.UE_FUNCTION(Scale, FUNC_Native | FUNC_Public, Value)
#elif MISTYPED_CASE == 2
	// A parameter type that no property holds.
	.UE_FUNCTION(Take, FUNC_Native | FUNC_Public, Value)
#endif
END_CLASS_TABLE()
