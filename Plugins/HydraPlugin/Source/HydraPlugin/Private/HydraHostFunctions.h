// The three script functions every Hydra host offers, with their thunks: the same bodies for the
// player controller, the actor and the component, each answering from its own delegate.
#pragma once

#include "HydraSingleController.h"

#define HYDRA_HOST_FUNCTION_FLAGS (FUNC_BlueprintCallable | FUNC_Native | FUNC_Public | FUNC_Final)

#define HYDRA_IMPLEMENT_HOST_FUNCTIONS(TClass) \
	UHydraSingleController* TClass::GetHistoricalFrames(int32 controllerId, int32 historyIndex) \
	{ \
		return NewHistoryFrameObject(controllerId, historyIndex); \
	} \
	UHydraSingleController* TClass::GetLatestFrame(int32 controllerId) \
	{ \
		return NewLatestFrameObject(controllerId); \
	} \
	bool TClass::IsAvailable() \
	{ \
		return ControllersReady(); \
	} \
	void TClass::execGetHistoricalFrames(FFrame& Stack, RESULT_DECL) \
	{ \
		P_GET_PROPERTY(UIntProperty, controllerId); \
		P_GET_PROPERTY(UIntProperty, historyIndex); \
		P_FINISH; \
		*(UHydraSingleController**)Result = this->GetHistoricalFrames(controllerId, historyIndex); \
	} \
	void TClass::execGetLatestFrame(FFrame& Stack, RESULT_DECL) \
	{ \
		P_GET_PROPERTY(UIntProperty, controllerId); \
		P_FINISH; \
		*(UHydraSingleController**)Result = this->GetLatestFrame(controllerId); \
	} \
	void TClass::execIsAvailable(FFrame& Stack, RESULT_DECL) \
	{ \
		P_FINISH; \
		*(bool*)Result = this->IsAvailable(); \
	} \
	IMPLEMENT_NATIVES(TClass, GetHistoricalFrames, GetLatestFrame, IsAvailable)
