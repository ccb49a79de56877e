#include "LeapImage.h"

#include "LeapMotionRegistration.h"

namespace
{
	/**
	 * Locks the first mip of Texture and lets WritePixel(x, y, Pixel) write the pixels that a
	 * source of SourceWidth x SourceHeight and the mip have in common, Pixel pointing at the mip's
	 * BytesPerPixel bytes of (x, y). Rows and columns beyond either size are left alone, and so is
	 * a mip whose storage is shorter than its size says. Then unlocks and rebuilds the render
	 * resource. False, with nothing written, when the texture has no mip or its lock gives no memory.
	 */
	template<typename TWritePixel>
	bool WriteFirstMip(UTexture2D* Texture, int32 BytesPerPixel, int32 SourceWidth, int32 SourceHeight, TWritePixel WritePixel)
	{
		if (Texture->PlatformData == nullptr || Texture->PlatformData->Mips.Num() == 0)
		{
			return false;
		}
		FTexture2DMipMap& Mip = Texture->PlatformData->Mips[0];
		const bool bWasLocked = Mip.BulkData.IsLocked();
		uint8* Pixels = static_cast<uint8*>(Mip.BulkData.Lock(LOCK_READ_WRITE));
		if (Pixels == nullptr)
		{
			// A lock that someone else holds stays theirs; a lock of our own on no storage is given back.
			if (!bWasLocked)
			{
				Mip.BulkData.Unlock();
			}
			return false;
		}
		const int64 RowBytes = static_cast<int64>(FMath::Max(Mip.SizeX, 0)) * BytesPerPixel;
		const int64 StoredRows = RowBytes > 0 ? Mip.BulkData.GetBulkDataSize() / RowBytes : 0;
		const int64 Columns = FMath::Min(FMath::Max(SourceWidth, 0), Mip.SizeX);
		const int64 Rows = FMath::Min(static_cast<int64>(FMath::Min(FMath::Max(SourceHeight, 0), Mip.SizeY)), StoredRows);
		for (int64 Y = 0; Y < Rows; ++Y)
		{
			uint8* Row = Pixels + Y * RowBytes;
			for (int64 X = 0; X < Columns; ++X)
			{
				WritePixel(X, Y, Row + X * BytesPerPixel);
			}
		}
		Mip.BulkData.Unlock();
		Texture->UpdateResource();
		return true;
	}

	/**
	 * A distortion map value as a colour channel: the single-precision product with 255 truncated
	 * toward zero, of which the low eight bits are kept. A product that is NaN or beyond a 32-bit
	 * integer has no such bits and gives 0.
	 */
	uint8 DistortionChannel(float Value)
	{
		const float Scaled = Value * 255.0f;
		if (!(Scaled >= -2147483648.0f && Scaled < 2147483648.0f))
		{
			return 0;
		}
		return static_cast<uint8>(static_cast<uint32>(static_cast<int32>(Scaled)) & 0xffu);
	}
}

ULeapImage::ULeapImage(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, CachedTexture(nullptr)
	, DistortionTexture(nullptr)
{
	// Zero-filled by the engine: every property reads 0 or false until the first fill.
}

ULeapImage::~ULeapImage()
{
}

void ULeapImage::LogAccessDenied()
{
	UE_LOG(LogClass, Error, TEXT("Warning! Leap Image SDK access is denied, please enable image support from the Leap Controller."));
}

bool ULeapImage::PrepareTexture()
{
	if (!IsValid)
	{
		return false;
	}
	if (CachedTexture != nullptr)
	{
		return true;
	}
	if (Width != 0 || Height != 0)
	{
		// May be null when the engine refuses the size; the next call tries again.
		CachedTexture = UTexture2D::Create(Width, Height, PF_B8G8R8A8);
		return true;
	}
	// A valid image without pixels: the application has not asked for images.
	LogAccessDenied();
	return false;
}

UTexture2D* ULeapImage::Texture()
{
	if (!PrepareTexture())
	{
		return nullptr;
	}
	const unsigned char* Grey = SdkImage.data();
	if (CachedTexture == nullptr || !CachedTexture->IsValidLowLevel())
	{
		return nullptr;
	}
	const int64 ImageWidth = Width;
	const bool bWritten = WriteFirstMip(CachedTexture, 4, Width, Height,
		[Grey, ImageWidth](int64 X, int64 Y, uint8* Pixel)
		{
			const uint8 Value = Grey[Y * ImageWidth + X];
			Pixel[0] = Value;
			Pixel[1] = Value;
			Pixel[2] = Value;
			Pixel[3] = 255;
		});
	return bWritten ? CachedTexture : nullptr;
}

UTexture2D* ULeapImage::R8Texture()
{
	if (!PrepareTexture())
	{
		return nullptr;
	}
	const unsigned char* Grey = SdkImage.data();
	// A new texture on every call: whoever keeps it owns it.
	UTexture2D* NewTexture = UTexture2D::Create(Width, Height, PF_G8);
	if (NewTexture == nullptr)
	{
		return nullptr;
	}
	const int64 ImageWidth = Width;
	const bool bWritten = WriteFirstMip(NewTexture, 1, Width, Height,
		[Grey, ImageWidth](int64 X, int64 Y, uint8* Pixel)
		{
			Pixel[0] = Grey[Y * ImageWidth + X];
		});
	return bWritten ? NewTexture : nullptr;
}

UTexture2D* ULeapImage::Distortion()
{
	if (!IsValid)
	{
		return nullptr;
	}
	if (DistortionTexture == nullptr)
	{
		// The image's own sizes tell whether pixels are granted; the map's may be 0 either way.
		if (Width == 0 && Height == 0)
		{
			LogAccessDenied();
			return nullptr;
		}
		DistortionTexture = UTexture2D::Create(DistortionWidth / 2, DistortionHeight, PF_B8G8R8A8);
		if (DistortionTexture == nullptr)
		{
			return nullptr;
		}
	}
	const float* Map = SdkImage.distortion();
	const int64 MapWidth = DistortionWidth;
	const bool bWritten = WriteFirstMip(DistortionTexture, 4, DistortionWidth / 2, DistortionHeight,
		[Map, MapWidth](int64 Column, int64 Row, uint8* Pixel)
		{
			const float* Point = Map + Row * MapWidth + 2 * Column;
			Pixel[0] = DistortionChannel(Point[0]);
			Pixel[1] = DistortionChannel(Point[1]);
			Pixel[2] = 0;
			Pixel[3] = 255;
		});
	return bWritten ? DistortionTexture : nullptr;
}

FVector ULeapImage::Rectify(FVector uv) const
{
	const Leap::Vector Slopes = SdkImage.rectify(Leap::Vector(uv.X, uv.Y, uv.Z));
	return FVector(Slopes.x, Slopes.y, Slopes.z);
}

FVector ULeapImage::Warp(FVector xy) const
{
	const Leap::Vector Pixel = SdkImage.warp(Leap::Vector(xy.X, xy.Y, xy.Z));
	return FVector(Pixel.x, Pixel.y, Pixel.z);
}

void ULeapImage::FillFromSdk(const Leap::Image& Image)
{
	SdkImage = Image;
	DistortionHeight = SdkImage.distortionHeight();
	DistortionWidth = SdkImage.distortionWidth();
	Height = SdkImage.height();
	Id = SdkImage.id();
	IsValid = SdkImage.isValid();
	RayOffsetX = SdkImage.rayOffsetX();
	RayOffsetY = SdkImage.rayOffsetY();
	RayScaleX = SdkImage.rayScaleX();
	RayScaleY = SdkImage.rayScaleY();
	Width = SdkImage.width();
}

void ULeapImage::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	ULeapImage* This = static_cast<ULeapImage*>(InThis);
	Collector.AddReferencedObject(This->CachedTexture, This);
	Collector.AddReferencedObject(This->DistortionTexture, This);
	Super::AddReferencedObjects(InThis, Collector);
}

//////////////////////////////////////////////////////////////////////////
// Reflection

#define LEAP_PURE_FUNCTION_FLAGS (LEAP_FUNCTION_FLAGS | FUNC_BlueprintPure | FUNC_Const)

IMPLEMENT_STATIC_CLASS_BODY(ULeapImage)

BEGIN_CLASS_TABLE(ULeapImage, Z_Construct_UClass_UObject, Z_Construct_UPackage_LeapMotion)
	.ClassFlags(CLASS_Native)
	.UE_PROPERTY(DistortionHeight, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(DistortionWidth, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Height, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Id, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(IsValid, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(RayOffsetX, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(RayOffsetY, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(RayScaleX, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(RayScaleY, LEAP_PROPERTY_READ_ONLY)
	.UE_PROPERTY(Width, LEAP_PROPERTY_READ_ONLY)
	.UE_FUNCTION(Distortion, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(R8Texture, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Rectify, LEAP_PURE_FUNCTION_FLAGS, uv)
	.UE_FUNCTION(Texture, LEAP_FUNCTION_FLAGS)
	.UE_FUNCTION(Warp, LEAP_PURE_FUNCTION_FLAGS, xy)
END_CLASS_TABLE()

#undef LEAP_PURE_FUNCTION_FLAGS
