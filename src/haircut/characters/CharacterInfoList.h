#pragma once

#include "haircut/characters/CharacterInfo.h"

/// The cast, in the order of the selection grid.
class CharacterInfoList {
public:
    using Records = std::vector<CharacterInfoPtr>;

    CharacterInfoList() = default;
    explicit CharacterInfoList(Records records) : characterInfos(std::move(records)) {}

    const CharacterInfo& operator[](std::size_t index) const { return *characterInfos.at(index); }
    std::size_t Count() const { return characterInfos.size(); }
    Records::const_iterator begin() const { return characterInfos.begin(); }
    Records::const_iterator end() const { return characterInfos.end(); }

    /// These two copy deeply.
    void LoadList(const Records& records);
    Records GetCharacterInfos() const;
    /// The live records: a change to one lasts for the rest of the run.
    Records GetCharacterInfosRealtime() const { return characterInfos; }

private:
    Records characterInfos;
};
