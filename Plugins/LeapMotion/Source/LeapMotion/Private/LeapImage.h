// One camera image of the device: its sizes and ray parameters, the picture as engine textures
// and the lens distortion map as a texture.
#pragma once

#include "Engine.h"
#include "Leap.h"

class ULeapImage : public UObject
{
	DECLARE_CLASS(ULeapImage, UObject, CLASS_Intrinsic, CASTCLASS_None, LeapMotion, NO_API)
	DECLARE_WITHIN(UObject)
public:
	ULeapImage(const FObjectInitializer& ObjectInitializer);
	virtual ~ULeapImage();

	/** Rows of the distortion map. */
	int32 DistortionHeight;
	/** Floats per row of the distortion map, two per map point. */
	int32 DistortionWidth;
	int32 Height;
	int32 Id;
	bool IsValid;
	float RayOffsetX;
	float RayOffsetY;
	float RayScaleX;
	float RayScaleY;
	int32 Width;

	/** The distortion map as a (DistortionWidth / 2) x DistortionHeight texture, rewritten on every call; null on failure. */
	UTexture2D* Distortion();
	/** The picture as a new one-channel texture on every call; null on failure. */
	UTexture2D* R8Texture();
	/** The ray slopes of the pixel uv, as the library computes them. */
	FVector Rectify(FVector uv) const;
	/** The picture as the image's four-channel texture, rewritten on every call; null on failure. */
	UTexture2D* Texture();
	/** The pixel where the ray of slopes xy lands, as the library computes it. */
	FVector Warp(FVector xy) const;

	/** Stores Image and refreshes every property from it. The cached textures keep their size. */
	void FillFromSdk(const Leap::Image& Image);

	/** The cached textures live as long as the image. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	/** Makes sure the picture's cached texture exists, creating it on first need. */
	bool PrepareTexture();
	/** Logs that the library gives no pixels while image support is off. */
	static void LogAccessDenied();

	/** Width x Height, four bytes per pixel; refilled by every Texture call. */
	UTexture2D* CachedTexture;
	/** (DistortionWidth / 2) x DistortionHeight, four bytes per pixel; refilled by every Distortion call. */
	UTexture2D* DistortionTexture;
	Leap::Image SdkImage;
};
