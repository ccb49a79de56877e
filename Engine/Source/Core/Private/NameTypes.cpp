#include "NameTypes.h"
#include "MemoryInternal.h"

#include <mutex>
#include <new>
#include <ostream>

// The name table. Entries live in fixed chunks that never move, so a name's characters can be
// read without the lock once the name exists; only adding takes the lock. The table is made on
// first use and never destroyed, so names work in every static initialiser and destructor.
namespace
{
	struct FNameEntry
	{
		FNameEntry* HashNext;
		uint32 Hash;
		int32 Index;
		int32 Length;
		TCHAR Chars[1];
	};

	constexpr int32 ChunkBits = 12;
	constexpr int32 ChunkSize = 1 << ChunkBits;
	constexpr int32 MaxChunks = 1024;
	constexpr int32 NumBuckets = 1 << 14;
	constexpr SIZE_T PoolBlockSize = 64 * 1024;

	uint32 HashIgnoringCase(const TCHAR* Chars, int32 Length)
	{
		uint32 Hash = 2166136261u;
		for (int32 i = 0; i < Length; ++i)
		{
			Hash = (Hash ^ (uint32)FChar::ToLower(Chars[i])) * 16777619u;
		}
		return Hash;
	}

	bool EqualsIgnoringCase(const FNameEntry* Entry, const TCHAR* Chars, int32 Length)
	{
		if (Entry->Length != Length)
		{
			return false;
		}
		for (int32 i = 0; i < Length; ++i)
		{
			if (FChar::ToLower(Entry->Chars[i]) != FChar::ToLower(Chars[i]))
			{
				return false;
			}
		}
		return true;
	}

	class FNameTable
	{
	public:
		FNameTable()
		{
			Chunks[0] = AllocateChunk();
			// Index 0 is NAME_None.
			AddEntry(TEXT("None"), 4, HashIgnoringCase(TEXT("None"), 4));
		}

		int32 FindOrAdd(const TCHAR* Chars, int32 Length, EFindName FindType)
		{
			const uint32 Hash = HashIgnoringCase(Chars, Length);
			std::lock_guard<std::mutex> Lock(Mutex);
			for (FNameEntry* Entry = Buckets[Hash & (NumBuckets - 1)]; Entry; Entry = Entry->HashNext)
			{
				if (Entry->Hash == Hash && EqualsIgnoringCase(Entry, Chars, Length))
				{
					return Entry->Index;
				}
			}
			return FindType == FNAME_Add ? AddEntry(Chars, Length, Hash) : 0;
		}

		const FNameEntry* GetEntry(int32 Index) const
		{
			return EntryAt(Index);
		}

		int32 Num() const
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			return NumEntries;
		}

	private:
		// The table's memory is exempt from the allocator's test failure switch: a test starving
		// some creation must not starve the names that creation happens to make on the way.
		static FNameEntry** AllocateChunk()
		{
			FNameEntry** Chunk = (FNameEntry**)CoreInternal::MallocIgnoringFailureSwitch(sizeof(FNameEntry*) * ChunkSize);
			checkf(Chunk != nullptr, TEXT("Out of memory for the name table"));
			FMemory::Memzero(Chunk, sizeof(FNameEntry*) * ChunkSize);
			return Chunk;
		}

		// Entries are carved out of large blocks: few allocations, and none move.
		void* AllocateFromPool(SIZE_T Size)
		{
			Size = (Size + alignof(FNameEntry) - 1) & ~(SIZE_T)(alignof(FNameEntry) - 1);
			if (Size > PoolBlockSize / 4)
			{
				return CoreInternal::MallocIgnoringFailureSwitch(Size);
			}
			if (!PoolCursor || PoolCursor + Size > PoolEnd)
			{
				PoolCursor = (uint8*)CoreInternal::MallocIgnoringFailureSwitch(PoolBlockSize);
				checkf(PoolCursor != nullptr, TEXT("Out of memory for the name table"));
				PoolEnd = PoolCursor + PoolBlockSize;
			}
			void* Result = PoolCursor;
			PoolCursor += Size;
			return Result;
		}

		int32 AddEntry(const TCHAR* Chars, int32 Length, uint32 Hash)
		{
			checkf(NumEntries < ChunkSize * MaxChunks, TEXT("The name table is full"));
			const int32 Index = NumEntries;
			if (!Chunks[Index >> ChunkBits])
			{
				Chunks[Index >> ChunkBits] = AllocateChunk();
			}
			FNameEntry* Entry = (FNameEntry*)AllocateFromPool(sizeof(FNameEntry) + sizeof(TCHAR) * (SIZE_T)Length);
			checkf(Entry != nullptr, TEXT("Out of memory for the name table"));
			Entry->Hash = Hash;
			Entry->Index = Index;
			Entry->Length = Length;
			FMemory::Memcpy(Entry->Chars, Chars, sizeof(TCHAR) * (SIZE_T)Length);
			Entry->Chars[Length] = 0;
			Entry->HashNext = Buckets[Hash & (NumBuckets - 1)];
			Buckets[Hash & (NumBuckets - 1)] = Entry;
			Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)] = Entry;
			++NumEntries;
			return Index;
		}

		const FNameEntry* EntryAt(int32 Index) const
		{
			checkf(Index >= 0 && Index < ChunkSize * MaxChunks && Chunks[Index >> ChunkBits], TEXT("Bad name index %i"), Index);
			const FNameEntry* Entry = Chunks[Index >> ChunkBits][Index & (ChunkSize - 1)];
			checkf(Entry != nullptr, TEXT("Bad name index %i"), Index);
			return Entry;
		}

		mutable std::mutex Mutex;
		FNameEntry** Chunks[MaxChunks] = {};
		FNameEntry* Buckets[NumBuckets] = {};
		int32 NumEntries = 0;
		uint8* PoolCursor = nullptr;
		uint8* PoolEnd = nullptr;
	};

	FNameTable& GetNameTable()
	{
		alignas(FNameTable) static unsigned char Storage[sizeof(FNameTable)];
		static FNameTable* Table = new (Storage) FNameTable();
		return *Table;
	}

	int32 Lookup(const TCHAR* Chars, int32 Length, EFindName FindType)
	{
		if (!Chars || Length == 0)
		{
			return 0;
		}
		return GetNameTable().FindOrAdd(Chars, Length, FindType);
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
	: Index(Lookup(Name, FCString::Strlen(Name), FindType))
{
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
	: Index(0)
{
	if (!Name || !*Name)
	{
		return;
	}
	// Plain ASCII, the usual case, is widened on the stack: making a name then allocates only
	// in the table itself.
	TCHAR Buffer[NAME_SIZE];
	int32 Length = 0;
	while (Name[Length] && Length < NAME_SIZE && (uint8)Name[Length] < 0x80)
	{
		Buffer[Length] = (TCHAR)Name[Length];
		++Length;
	}
	if (!Name[Length])
	{
		Index = Lookup(Buffer, Length, FindType);
		return;
	}
	const FUTF8ToTCHAR Wide(Name);
	Index = Lookup(Wide.Get(), Wide.Length(), FindType);
}

const TCHAR* FName::GetPlainWIDEString() const
{
	return GetNameTable().GetEntry(Index)->Chars;
}

FString FName::ToString() const
{
	const FNameEntry* Entry = GetNameTable().GetEntry(Index);
	return FString(Entry->Length, Entry->Chars);
}

void FName::ToString(FString& Out) const
{
	Out = ToString();
}

void FName::AppendString(FString& Out) const
{
	const FNameEntry* Entry = GetNameTable().GetEntry(Index);
	Out.AppendChars(Entry->Chars, Entry->Length);
}

bool FName::operator==(const TCHAR* Other) const
{
	return FCString::Stricmp(GetPlainWIDEString(), Other ? Other : TEXT("")) == 0
		|| (IsNone() && (!Other || !*Other));
}

bool FName::LexicalLess(const FName& Other) const
{
	return Compare(Other) < 0;
}

int32 FName::Compare(const FName& Other) const
{
	return Index == Other.Index ? 0 : FCString::Stricmp(GetPlainWIDEString(), Other.GetPlainWIDEString());
}

int32 FName::GetNameTableNum()
{
	return GetNameTable().Num();
}

void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << Name.ToString().ToUtf8();
}
