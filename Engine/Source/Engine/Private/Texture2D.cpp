/*
 * Creates textures in memory and copies their pixels to a render resource. UTexture2D::Create
 * checks the size against the pixel format's blocks and allocates one zeroed mip; a caller then
 * fills it between Lock and Unlock and calls UpdateResource to copy it over. FByteBulkData owns a
 * mip's bytes and lets them be resized only under a read-write lock. The texture owns both its
 * platform data and its resource and deletes them when it goes.
 */
#include "Engine/Texture2D.h"

IMPLEMENT_STATIC_CLASS_BODY(UTexture)
BEGIN_CLASS_TABLE(UTexture, Z_Construct_UClass_UObject, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()

IMPLEMENT_STATIC_CLASS_BODY(UTexture2D)
BEGIN_CLASS_TABLE(UTexture2D, Z_Construct_UClass_UTexture, Z_Construct_UPackage_Engine)
	.ClassFlags(CLASS_Native)
END_CLASS_TABLE()

DEFINE_LOG_CATEGORY(LogTexture);

const FPixelFormatInfo& GetPixelFormatInfo(EPixelFormat Format)
{
	// Formats outside the switch get zero block sizes, so check Supported before dividing by them.
	static const FPixelFormatInfo Unknown = { TEXT("PF_Unknown"), 0, 0, 0, false };
	static const FPixelFormatInfo B8G8R8A8 = { TEXT("PF_B8G8R8A8"), 1, 1, 4, true };
	static const FPixelFormatInfo G8 = { TEXT("PF_G8"), 1, 1, 1, true };
	static const FPixelFormatInfo DXT1 = { TEXT("PF_DXT1"), 4, 4, 8, true };
	static const FPixelFormatInfo DXT5 = { TEXT("PF_DXT5"), 4, 4, 16, true };
	switch (Format)
	{
	case PF_B8G8R8A8:
		return B8G8R8A8;
	case PF_G8:
		return G8;
	case PF_DXT1:
		return DXT1;
	case PF_DXT5:
		return DXT5;
	default:
		return Unknown;
	}
}

FByteBulkData::FByteBulkData(const FByteBulkData& Other)
{
	*this = Other;
}

FByteBulkData& FByteBulkData::operator=(const FByteBulkData& Other)
{
	if (this != &Other)
	{
		// Assignment frees the old bytes, which would invalidate a pointer that Lock has handed
		// out.
		check(!IsLocked());
		FMemory::Free(Data);
		Data = nullptr;
		// Size and pointer are reset first, so a failed allocation leaves an empty object, not a
		// size without bytes.
		DataSize = 0;
		if (Other.DataSize > 0)
		{
			Data = static_cast<uint8*>(FMemory::Malloc(static_cast<SIZE_T>(Other.DataSize)));
			if (Data != nullptr)
			{
				FMemory::Memcpy(Data, Other.Data, static_cast<SIZE_T>(Other.DataSize));
				DataSize = Other.DataSize;
			}
		}
	}
	return *this;
}

FByteBulkData::~FByteBulkData()
{
	FMemory::Free(Data);
}

void* FByteBulkData::Lock(uint32 LockFlags)
{
	if (IsLocked())
	{
		UE_LOG(LogTexture, Warning, TEXT("Bulk data is already locked"));
		return nullptr;
	}
	LockStatus = LockFlags;
	// Also null when the data is empty, although the lock is then held and must still be released.
	return Data;
}

void FByteBulkData::Unlock()
{
	if (!IsLocked())
	{
		UE_LOG(LogTexture, Warning, TEXT("Bulk data unlocked without a lock"));
	}
	LockStatus = 0;
}

void* FByteBulkData::Realloc(int64 InElementCount)
{
	// The lock must be exactly LOCK_READ_WRITE; a read lock is refused.
	if (LockStatus != LOCK_READ_WRITE || InElementCount < 0)
	{
		UE_LOG(LogTexture, Warning, TEXT("Bulk data can only be resized while locked for writing"));
		return nullptr;
	}
	// A count of zero is allowed: it frees the storage and returns null, the same value as a
	// failure.
	uint8* NewData = InElementCount > 0 ? static_cast<uint8*>(FMemory::Malloc(static_cast<SIZE_T>(InElementCount))) : nullptr;
	if (InElementCount > 0 && NewData == nullptr)
	{
		// Out of memory: the old storage stays as it was.
		return nullptr;
	}
	if (NewData != nullptr)
	{
		// Growing from 4 to 16 bytes copies 4 and zeroes 12; shrinking from 16 to 4 copies just
		// the first 4.
		const int64 Kept = FMath::Min(InElementCount, DataSize);
		if (Kept > 0)
		{
			FMemory::Memcpy(NewData, Data, static_cast<SIZE_T>(Kept));
		}
		if (InElementCount > Kept)
		{
			FMemory::Memzero(NewData + Kept, static_cast<SIZE_T>(InElementCount - Kept));
		}
	}
	// Freed only after the copy. The pointer from the earlier Lock is now stale, so callers must
	// go on with the returned one.
	FMemory::Free(Data);
	Data = NewData;
	DataSize = InElementCount;
	return Data;
}

UTexture::UTexture(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
	, Resource(nullptr)
{
}

UTexture::~UTexture()
{
	// Does nothing if BeginDestroy already ran, since that sets the pointer to null.
	delete Resource;
	Resource = nullptr;
}

void UTexture::UpdateResource()
{
}

void UTexture::BeginDestroy()
{
	// The render resource goes with the texture; nothing renders it after this point.
	delete Resource;
	Resource = nullptr;
	Super::BeginDestroy();
}

UTexture2D::UTexture2D(const FObjectInitializer& ObjectInitializer)
	: UTexture(ObjectInitializer)
	, PlatformData(nullptr)
{
}

UTexture2D::~UTexture2D()
{
	delete PlatformData;
	PlatformData = nullptr;
}

UTexture2D* UTexture2D::Create(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat)
{
	const FPixelFormatInfo& Info = GetPixelFormatInfo(InFormat);
	// Supported comes first, so the remainders never divide by zero. For PF_DXT1, 8x4 passes, but
	// 6x4 fails because 6 % 4 is 2.
	const bool bValid = Info.Supported && InSizeX > 0 && InSizeY > 0
		&& (InSizeX % Info.BlockSizeX) == 0 && (InSizeY % Info.BlockSizeY) == 0;
	if (!bValid)
	{
		UE_LOG(LogTexture, Warning, TEXT("Invalid parameters specified for UTexture2D::Create()"));
		return nullptr;
	}

	const uint64 BlocksX = static_cast<uint64>(InSizeX / Info.BlockSizeX);
	const uint64 BlocksY = static_cast<uint64>(InSizeY / Info.BlockSizeY);
	// An 8x4 PF_DXT1 texture has 2 x 1 blocks of 8 bytes, so 16 bytes. The product needs 64 bits:
	// 32768x32768 in PF_B8G8R8A8 gives 4294967296, which would wrap to 0 in 32 bits and pass the
	// check below.
	const uint64 MipBytes = BlocksX * BlocksY * static_cast<uint64>(Info.BlockBytes);
	// Bulk data counts its bytes in 32 bits; a larger mip cannot be held.
	if (MipBytes > static_cast<uint64>(MAX_int32))
	{
		UE_LOG(LogTexture, Warning, TEXT("UTexture2D::Create(): no memory for %dx%d pixels"), InSizeX, InSizeY);
		return nullptr;
	}

	UTexture2D* NewTexture = NewObject<UTexture2D>(GetTransientPackage(), UTexture2D::StaticClass(), NAME_None, RF_Transient);
	if (NewTexture == nullptr)
	{
		return nullptr;
	}
	NewTexture->PlatformData = new FTexturePlatformData();
	NewTexture->PlatformData->SizeX = InSizeX;
	NewTexture->PlatformData->SizeY = InSizeY;
	NewTexture->PlatformData->PixelFormat = InFormat;

	FTexture2DMipMap& Mip = NewTexture->PlatformData->Mips[NewTexture->PlatformData->Mips.AddDefaulted()];
	Mip.SizeX = InSizeX;
	Mip.SizeY = InSizeY;
	// Realloc refuses to work without this lock.
	Mip.BulkData.Lock(LOCK_READ_WRITE);
	void* Pixels = Mip.BulkData.Realloc(static_cast<int64>(MipBytes));
	Mip.BulkData.Unlock();
	if (Pixels == nullptr)
	{
		UE_LOG(LogTexture, Warning, TEXT("UTexture2D::Create(): no memory for %dx%d pixels"), InSizeX, InSizeY);
		// Without pixels the texture is unusable, so it is marked for the garbage collector, and
		// its destructor frees the platform data.
		NewTexture->MarkPendingKill();
		return nullptr;
	}
	return NewTexture;
}

int32 UTexture2D::GetSizeX() const
{
	return PlatformData != nullptr ? PlatformData->SizeX : 0;
}

int32 UTexture2D::GetSizeY() const
{
	return PlatformData != nullptr ? PlatformData->SizeY : 0;
}

EPixelFormat UTexture2D::GetPixelFormat() const
{
	return PlatformData != nullptr ? PlatformData->PixelFormat : PF_Unknown;
}

void UTexture2D::UpdateResource()
{
	if (PlatformData == nullptr || PlatformData->Mips.Num() == 0)
	{
		return;
	}
	// The resource object is kept across updates, so pointers to it stay valid until the texture
	// is destroyed.
	if (Resource == nullptr)
	{
		Resource = new FTextureResource();
	}
	// Only the first mip is copied.
	const FTexture2DMipMap& Mip = PlatformData->Mips[0];
	const int32 Bytes = Mip.BulkData.GetElementCount();
	Resource->SizeX = PlatformData->SizeX;
	Resource->SizeY = PlatformData->SizeY;
	Resource->PixelFormat = PlatformData->PixelFormat;
	// Refills of a resource of the same size reuse its storage.
	Resource->Pixels.SetNum(Bytes);
	if (Bytes > 0)
	{
		FMemory::Memcpy(Resource->Pixels.GetData(), Mip.BulkData.GetDataForResource(), static_cast<SIZE_T>(Bytes));
	}
	// Goes up with each completed copy, so a reader can tell that the pixels were refilled even if
	// the size is the same.
	++Resource->UpdateCount;
}
