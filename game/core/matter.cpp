/*
 * Turns a JSON catalogue into a read-only Matter and back, driven by one table of field names.
 * That table is registered with the engine before either direction runs, so parsing and writing
 * share the same keys. Reading goes from text to JSON tree to filled Matter, and a problem at any
 * step gives null with a message. The finished object is searched by ID through one shared linear
 * lookup, whose results point into the catalogue's own lists.
 */
#include "game/core/matter.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_excerpt.h"
#include "engine/core/json_reader.h"
#include "engine/core/type_builder.h"

namespace game {

namespace {

// Returns a pointer into list, not a copy, so it stays valid only while the catalogue lives and
// its list is unchanged. Holders must keep the shared Matter alive as long as they use a record.
template <class Record>
const Record* FindByID(const std::vector<Record>& list, std::string_view id) {
    // Scans from the front, so order decides between duplicates: with IDs a, b, a, a search for a
    // gives the record at index 0. An empty id gets no special case and yields null unless some
    // record has an empty ID.
    for (const Record& record : list)
        if (record.ID == id) return &record;
    return nullptr;
}

// Catalogue records hold no references to scene objects.
class NoReferences : public engine::FieldReader {
public:
    // Has no result with which to stop the reader, so the first refusal is stored and Parse looks
    // at it after the read ends. The resolving callback is dropped unused.
    void DeferReference(const engine::Json& value,
                        std::function<bool(engine::Object*, std::string&)>) override {
        if (failure.empty())
            failure = "a catalogue value cannot reference objects: " + engine::JsonExcerpt(value);
    }
    std::string failure;
};

// Counterpart of NoReferences for writing. It has no failure to report: a reference would come out
// as JSON null.
class NoReferenceWriter : public engine::FieldWriter {
public:
    engine::Json WriteReference(const engine::Object*) override { return nullptr; }
};

// Called only by RegisterMatterRecords, whose guard makes it run once. Each quoted name is the key
// used in the catalogue document and is separate from the C++ name, so renaming a member needs no
// change to the text, while changing the text breaks existing documents.
void RegisterAll() {
    using engine::RegisterEnum;

    using engine::RegisterRecord;
    // The numbers are written out and not taken from the enumerators, so reordering or inserting a
    // value in a C++ enum needs the same change here. Otherwise a name would read as a different
    // kind.
    RegisterEnum<WeaponKind>("WeaponKind", {{"Hot", 0}, {"Cold", 1}});
    RegisterEnum<AtkAniKind>("AtkAniKind", {{"Hand", 0},
                                            {"SmallGun", 1},
                                            {"BigGun", 2},
                                            {"Knife", 3},
                                            {"Spear", 4},
                                            {"LightChop", 5},
                                            {"HeavyChop", 6},
                                            {"RPG", 7}});
    RegisterEnum<ClothKind>(
        "ClothKind",
        {{"head", 0}, {"body", 1}, {"body2", 2}, {"hip", 3}, {"upArm", 4}, {"lowLeg", 5}});
    RegisterEnum<ChooseKind>("ChooseKind", {{"People", 0},
                                            {"Weapon_Cold", 1},
                                            {"Weapon_Hot", 2},
                                            {"Boom", 3},
                                            {"Machine", 4},
                                            {"Animal", 5},
                                            {"Cloth", 6},
                                            {"Shield", 7}});

    // The picture key is not spelled alike in all records: weapons, booms and clothes use
    // headIma_Url, while people, animals, shields and maps use HeadIma_Url. Catalogue documents
    // have to follow each record's own spelling.
    RegisterRecord<WeaponConfig>("WeaponConfig")
        .Field("ID", &WeaponConfig::ID)
        .Field("kind", &WeaponConfig::kind)
        .Field("headIma_Url", &WeaponConfig::headIma_Url)
        .Field("Weapon_Url", &WeaponConfig::Weapon_Url)
        .Field("drop_Url", &WeaponConfig::drop_Url)
        .Field("AtkRange", &WeaponConfig::AtkRange)
        .Field("Power", &WeaponConfig::Power)
        .Field("aniValue", &WeaponConfig::aniValue)
        .Field("CD", &WeaponConfig::CD)
        .Field("AtkAudio_Url", &WeaponConfig::AtkAudio_Url)
        .Field("needAdUnlock", &WeaponConfig::needAdUnlock)
        .Field("canTakeShield", &WeaponConfig::canTakeShield)
        .Field("price", &WeaponConfig::price);
    RegisterRecord<PeopleConfig>("PeopleConfig")
        .Field("ID", &PeopleConfig::ID)
        .Field("HeadIma_Url", &PeopleConfig::HeadIma_Url)
        .Field("playerPeople_Url", &PeopleConfig::playerPeople_Url)
        .Field("enemyPeople_Url", &PeopleConfig::enemyPeople_Url)
        .Field("life", &PeopleConfig::life)
        .Field("needAdUnlock", &PeopleConfig::needAdUnlock)
        .Field("canRide", &PeopleConfig::canRide)
        .Field("canCloth", &PeopleConfig::canCloth)
        .Field("price", &PeopleConfig::price);
    RegisterRecord<AnimalConfig>("AnimalConfig")
        .Field("ID", &AnimalConfig::ID)
        .Field("HeadIma_Url", &AnimalConfig::HeadIma_Url)
        .Field("Animal_Url", &AnimalConfig::Animal_Url)
        .Field("life", &AnimalConfig::life)
        .Field("moveSpeed", &AnimalConfig::moveSpeed)
        .Field("atkCD", &AnimalConfig::atkCD)
        .Field("power", &AnimalConfig::power)
        .Field("atkRange", &AnimalConfig::atkRange)
        .Field("needAdUnlock", &AnimalConfig::needAdUnlock)
        .Field("price", &AnimalConfig::price);
    RegisterRecord<ShieldConfig>("ShieldConfig")
        .Field("ID", &ShieldConfig::ID)
        .Field("HeadIma_Url", &ShieldConfig::HeadIma_Url)
        .Field("drop_Url", &ShieldConfig::drop_Url)
        .Field("Shield_Url", &ShieldConfig::Shield_Url)
        .Field("life", &ShieldConfig::life)
        .Field("needAdUnlock", &ShieldConfig::needAdUnlock)
        .Field("price", &ShieldConfig::price);
    RegisterRecord<BoomConfig>("BoomConfig")
        .Field("ID", &BoomConfig::ID)
        .Field("headIma_Url", &BoomConfig::headIma_Url)
        .Field("boom_Url", &BoomConfig::boom_Url)
        .Field("TriggerRange", &BoomConfig::TriggerRange)
        .Field("AtkRange", &BoomConfig::AtkRange)
        .Field("Power", &BoomConfig::Power)
        .Field("AtkAudio_Url", &BoomConfig::AtkAudio_Url)
        .Field("needAdUnlock", &BoomConfig::needAdUnlock)
        .Field("price", &BoomConfig::price);
    RegisterRecord<ClothPart>("ClothPart")
        .Field("kind", &ClothPart::kind)
        .Field("sprite_Url", &ClothPart::sprite_Url)
        .Field("rightPos", &ClothPart::rightPos)
        .Field("leftPos", &ClothPart::leftPos);
    RegisterRecord<ClothConfig>("ClothConfig")
        .Field("ID", &ClothConfig::ID)
        .Field("headIma_Url", &ClothConfig::headIma_Url)
        .Field("drop_Url", &ClothConfig::drop_Url)
        .Field("allPart", &ClothConfig::allPart)
        .Field("life", &ClothConfig::life)
        .Field("needAdUnlock", &ClothConfig::needAdUnlock)
        .Field("price", &ClothConfig::price);
    // Dropping HeadIma, though nothing reads it, would make a document that carries the key fail
    // on an unknown field. The same holds for HaveFlyBag in EnemyConfig.
    RegisterRecord<MapConfig>("MapConfig")
        .Field("ID", &MapConfig::ID)
        .Field("mapName", &MapConfig::mapName)
        .Field("HeadIma", &MapConfig::HeadIma)
        .Field("HeadIma_Url", &MapConfig::HeadIma_Url)
        .Field("Map_Url", &MapConfig::Map_Url);
    RegisterRecord<EnemyConfig>("EnemyConfig")
        .Field("pos", &EnemyConfig::pos)
        .Field("PeopleID", &EnemyConfig::PeopleID)
        .Field("WeaponID", &EnemyConfig::WeaponID)
        .Field("ShieldID", &EnemyConfig::ShieldID)
        .Field("HaveBodyBoom", &EnemyConfig::HaveBodyBoom)
        .Field("HaveFlyBag", &EnemyConfig::HaveFlyBag)
        .Field("ClothID", &EnemyConfig::ClothID);
    RegisterRecord<ObjConfig>("ObjConfig")
        .Field("pos", &ObjConfig::pos)
        .Field("kind", &ObjConfig::kind)
        .Field("id", &ObjConfig::id);
    RegisterRecord<lockKindConfig>("lockKindConfig")
        .Field("kind", &lockKindConfig::kind)
        .Field("Tips", &lockKindConfig::Tips);
    RegisterRecord<LevelConfig>("LevelConfig")
        .Field("ID", &LevelConfig::ID)
        .Field("MapID", &LevelConfig::MapID)
        .Field("mapName", &LevelConfig::mapName)
        .Field("Money", &LevelConfig::Money)
        .Field("pr", &LevelConfig::pr)
        .Field("allEnemy", &LevelConfig::allEnemy)
        .Field("allObj", &LevelConfig::allObj)
        .Field("allLockKind", &LevelConfig::allLockKind);
    // The root of the document: Parse reads the whole text as one Matter. A new member has to be
    // added here too, or it is neither read nor written and a document that carries it is refused.
    RegisterRecord<Matter>("Matter")
        .Field("isDebug", &Matter::isDebug)
        .Field("CloseBtnAudio_Url", &Matter::CloseBtnAudio_Url)
        .Field("BtnAudio_Url", &Matter::BtnAudio_Url)
        .Field("ToastAudio_Url", &Matter::ToastAudio_Url)
        .Field("RPGBoomAudio_Url", &Matter::RPGBoomAudio_Url)
        .Field("FightAudio_Url", &Matter::FightAudio_Url)
        .Field("BGM_Url", &Matter::BGM_Url)
        .Field("hitOnAudio_Url", &Matter::hitOnAudio_Url)
        .Field("useWeaponAudio_Url", &Matter::useWeaponAudio_Url)
        .Field("dropItem_Url", &Matter::dropItem_Url)
        .Field("addCoin_Url", &Matter::addCoin_Url)
        .Field("allWeapon", &Matter::allWeapon)
        .Field("allPeople", &Matter::allPeople)
        .Field("allAnimal", &Matter::allAnimal)
        .Field("allShield", &Matter::allShield)
        .Field("allBoom", &Matter::allBoom)
        .Field("allCloth", &Matter::allCloth)
        .Field("allMap", &Matter::allMap)
        .Field("allLevelConfig", &Matter::allLevelConfig)
        .Field("allLevel", &Matter::allLevel)
        .Field("head_Url", &Matter::head_Url)
        .Field("body_Url", &Matter::body_Url)
        .Field("body2_Url", &Matter::body2_Url)
        .Field("hip_Url", &Matter::hip_Url)
        .Field("arm_Url", &Matter::arm_Url)
        .Field("leg_Url", &Matter::leg_Url)
        .Field("toastUI_Url", &Matter::toastUI_Url)
        .Field("bloodEff_Url", &Matter::bloodEff_Url)
        .Field("dropItemUI_Url", &Matter::dropItemUI_Url)
        .Field("smallBloodEff_Url", &Matter::smallBloodEff_Url)
        .Field("fireEff_Url", &Matter::fireEff_Url)
        .Field("boomGasEff_Url", &Matter::boomGasEff_Url)
        .Field("BoomEff_Url", &Matter::BoomEff_Url)
        .Field("HitOnShieldEff_Url", &Matter::HitOnShieldEff_Url)
        .Field("rockEff_Url", &Matter::rockEff_Url)
        .Field("mapItemUI_Url", &Matter::mapItemUI_Url)
        .Field("flyCoin_Url", &Matter::flyCoin_Url);
}

}  // namespace

const MapConfig* Matter::GetMap(std::string_view id) const {
    return FindByID(allMap, id);
}
const LevelConfig* Matter::GetLevel(std::string_view id) const {
    // Searches the level records, not allLevel, which holds bare IDs. An ID listed there without a
    // record gives null here.
    return FindByID(allLevelConfig, id);
}
const WeaponConfig* Matter::GetWeapon(std::string_view id) const {
    return FindByID(allWeapon, id);
}
const PeopleConfig* Matter::GetPeople(std::string_view id) const {
    return FindByID(allPeople, id);
}
const AnimalConfig* Matter::GetAnimal(std::string_view id) const {
    return FindByID(allAnimal, id);
}
const ShieldConfig* Matter::GetShield(std::string_view id) const {
    return FindByID(allShield, id);
}
const BoomConfig* Matter::GetBoom(std::string_view id) const {
    return FindByID(allBoom, id);
}
const ClothConfig* Matter::GetCloth(std::string_view id) const {
    return FindByID(allCloth, id);
}

std::shared_ptr<const Matter> Matter::Parse(std::string_view documentName, std::string_view text,
                                            std::string* error) {
    RegisterMatterRecords();
    // Puts the document's name in front of messages that lack it. The null it returns is Parse's
    // result, and a caller that passed no error still gets that null.
    auto fail = [&](const std::string& message) -> std::shared_ptr<const Matter> {
        if (error) *error = "catalogue '" + std::string(documentName) + "': " + message;
        return nullptr;
    };
    engine::JsonParseResult root =
        engine::JsonReader::Parse(text, "catalogue '" + std::string(documentName) + "'");
    if (!root.Ok()) {
        // Passed on as it is: the parser was already given the catalogue label, and going through
        // fail would put a second one in front.
        if (error) *error = root.error;
        return nullptr;
    }
    auto matter = std::make_shared<Matter>();
    NoReferences reader;
    std::string message;
    // Two checks are needed: ReadField reports wrong fields and values, while a refused reference
    // is only noted in reader. Either way the half-filled matter is dropped, so no caller sees it.
    if (!engine::ReadField(root.value, *matter, reader, message)) return fail(message);
    if (!reader.failure.empty()) return fail(reader.failure);
    return matter;
}

std::string Matter::ToJsonText() const {
    RegisterMatterRecords();
    NoReferenceWriter writer;
    // Indents by two spaces. Strings must be valid UTF-8, since dump throws on anything else.
    return engine::WriteField(*this, writer).dump(2);
}

void RegisterMatterRecords() {
    // The comma expression runs RegisterAll and then yields true for the static. A function-local
    // static is initialised once even when several threads arrive together, so later calls do
    // nothing.
    static const bool registered = (RegisterAll(), true);
    (void)registered;
}

}  // namespace game
