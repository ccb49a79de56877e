// Textures: a transient two-dimensional texture with one mip of pixel storage.
#pragma once

#include "EngineBaseTypes.h"

DECLARE_LOG_CATEGORY_EXTERN(LogTexture, Log, All);

enum EPixelFormat
{
	PF_Unknown = 0,
	PF_B8G8R8A8 = 2,
	PF_G8 = 3,
	PF_DXT1 = 5,
	PF_DXT5 = 7,
	PF_MAX = 8,
};

/** Block size and bytes per block of a pixel format. */
struct FPixelFormatInfo
{
	const TCHAR* Name;
	int32 BlockSizeX;
	int32 BlockSizeY;
	int32 BlockBytes;
	bool Supported;
};
const FPixelFormatInfo& GetPixelFormatInfo(EPixelFormat Format);

enum EBulkDataLockFlags
{
	LOCK_READ_ONLY = 1,
	LOCK_READ_WRITE = 2,
};

/** A block of bytes that is locked for access and unlocked afterwards. */
class FByteBulkData
{
public:
	FByteBulkData() = default;
	FByteBulkData(const FByteBulkData& Other);
	FByteBulkData& operator=(const FByteBulkData& Other);
	~FByteBulkData();

	/** The data; null when the block is already locked (a lock is never shared). */
	void* Lock(uint32 LockFlags);
	void Unlock();
	bool IsLocked() const { return LockStatus != 0; }
	/** Resizes the storage; only while locked for writing. Returns the data. */
	void* Realloc(int64 InElementCount);
	int64 GetBulkDataSize() const { return DataSize; }
	int32 GetElementCount() const { return static_cast<int32>(DataSize); }
	/** Read access without a lock, for the resource copy. */
	const uint8* GetDataForResource() const { return Data; }

private:
	uint8* Data = nullptr;
	int64 DataSize = 0;
	uint32 LockStatus = 0;
};

struct FTexture2DMipMap
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	FByteBulkData BulkData;
};

struct FTexturePlatformData
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TArray<FTexture2DMipMap> Mips;
};

/** The rendering side of a texture: a copy of its pixels made by UpdateResource. */
struct FTextureResource
{
	int32 SizeX = 0;
	int32 SizeY = 0;
	EPixelFormat PixelFormat = PF_Unknown;
	TArray<uint8> Pixels;
	/** How many times the resource was rebuilt. */
	int32 UpdateCount = 0;
};

/** The class construction function: builds the reflection of UTexture once. */
UClass* Z_Construct_UClass_UTexture();

class UTexture : public UObject
{
	DECLARE_CLASS(UTexture, UObject, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UTexture(const FObjectInitializer& ObjectInitializer);
	virtual ~UTexture();

	/** Null until the first UpdateResource. */
	FTextureResource* Resource;

	/** Rebuilds the render resource from the pixels. */
	virtual void UpdateResource();
	virtual void BeginDestroy() override;
};

/** The class construction function: builds the reflection of UTexture2D once. */
UClass* Z_Construct_UClass_UTexture2D();

class UTexture2D : public UTexture
{
	DECLARE_CLASS(UTexture2D, UTexture, CLASS_Intrinsic, CASTCLASS_None, Engine, ENGINE_API)
public:
	UTexture2D(const FObjectInitializer& ObjectInitializer);
	virtual ~UTexture2D();

	/** Owned by the texture; holds the mips. */
	FTexturePlatformData* PlatformData;

	/**
	 * A new transient texture of InSizeX x InSizeY with one zeroed mip, or null (with the engine's
	 * warning) when a size is not positive or not a multiple of the format's block.
	 */
	static UTexture2D* Create(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8);

	int32 GetSizeX() const;
	int32 GetSizeY() const;
	EPixelFormat GetPixelFormat() const;
	virtual void UpdateResource() override;
};
