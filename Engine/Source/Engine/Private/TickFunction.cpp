/*
 * Keeps one enabled answer across registration: beforehand the start flag is read and written,
 * afterwards the live flag, which registering seeds from it.
 */
#include "EngineBaseTypes.h"

FTickFunction::FTickFunction()
	: bCanEverTick(false)
	, bStartWithTickEnabled(true)
	, bTickEvenWhenPaused(false)
{
}

void FTickFunction::SetTickFunctionEnable(bool bInEnabled)
{
	if (bRegistered)
	{
		bEnabled = bInEnabled;
	}
	else
	{
		// Not ticking yet: the choice applies when the owner registers.
		bStartWithTickEnabled = bInEnabled;
	}
}

bool FTickFunction::IsTickFunctionEnabled() const
{
	return bRegistered ? bEnabled : bStartWithTickEnabled;
}

void FTickFunction::RegisterTickFunction()
{
	// A repeated call must not reset the live choice to the start value.
	if (!bRegistered)
	{
		bRegistered = true;
		bEnabled = bStartWithTickEnabled;
	}
}

void FTickFunction::UnRegisterTickFunction()
{
	bRegistered = false;
}
