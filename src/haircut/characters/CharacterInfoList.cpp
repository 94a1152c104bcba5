/*
 * Copies the records deeply on the way in and out, so later changes on either side do not reach
 * the other.
 */
#include "haircut/characters/CharacterInfoList.h"

#include "foundation/FileManagers/CompactFormatterFileManager.h"

using FileManagers::CompactFormatterFileManager;

void CharacterInfoList::LoadList(const Records& records) {
    characterInfos = CompactFormatterFileManager::Clone(records);
}

CharacterInfoList::Records CharacterInfoList::GetCharacterInfos() const {
    return CompactFormatterFileManager::Clone(characterInfos);
}
