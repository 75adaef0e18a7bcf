/*
 * Browses, buys and equips weapons, with the store as the record of what is owned and equipped.
 * The screen opens on the equipped weapon, and update reloads when the store differs from the
 * members. Browsing moves currentWeaponindex, while CurrentSelected stays on the equipped weapon
 * until EquipButtonClick. WeaponShow switches models and cards, then UpdateWeaponInfo sets the
 * buttons and price text. A purchase runs from PurchaseBtnClick through the confirmation panel to
 * PurchaseYes, which charges StoreController::Instance.
 */
#include "game/frontend/weapon_store.h"

#include "game/core/checked.h"
#include "game/core/keys.h"
#include "game/core/show_hide.h"
#include "game/frontend/float_text.h"
#include "game/frontend/store_controller.h"
#include "game/frontend/unsufficienct_amount_panel.h"

namespace hs::game {

void Store::reflect(TypeBuilder<Store>& t) {
  t.field("AllWeapons", &Store::AllWeapons)
      .field("AllWeapon3DMesh", &Store::AllWeapon3DMesh)
      .field("WeaponInfo", &Store::WeaponInfo)
      .field("currentWeaponindex", &Store::currentWeaponindex)
      .field("unlockedweaponsIndex", &Store::unlockedweaponsIndex)
      .field("CurrentSelected", &Store::CurrentSelected)
      .field("ConfirmPurchasepanel", &Store::ConfirmPurchasepanel)
      .field("WeaponPrice", &Store::WeaponPrice)
      .field("BuyButton", &Store::BuyButton)
      .field("EquipedButton", &Store::EquipedButton)
      .field("Currentpanel", &Store::Currentpanel)
      .field("PrevPanel", &Store::PrevPanel)
      .field("NextPanel", &Store::NextPanel)
      .op("NextWeaponBtnClick", &Store::NextWeaponBtnClick)
      .op("PreviousWeaponBtnClick", &Store::PreviousWeaponBtnClick)
      .op("PurchaseBtnClick", &Store::PurchaseBtnClick)
      .op("PurchaseYes", &Store::PurchaseYes)
      .op("PurchaseCancel", &Store::PurchaseCancel)
      .op("EquipButtonClick", &Store::EquipButtonClick)
      .op("BackBtnClick", &Store::BackBtnClick)
      .op("UnlockedWeapons", &Store::UnlockedWeapons)
      .op("WeaponShow", &Store::WeaponShow)
      .op("UpdateWeaponInfo", &Store::UpdateWeaponInfo)
      .op("weaponIndex", &Store::weaponIndex)
      .staticField("share", &Store::share);
}

void Store::awake() {
  share = this;
}

void Store::start() {
  auto& saved = engine().store();
  CurrentSelected = saved.getInt(keys::kSlectedWeaponIndex);
  unlockedweaponsIndex = saved.getInt(keys::kUnlockedWeaponIndex);
  // kRepeatOnce marks that the first-time grant is done: the first start makes weapon 0 owned and
  // later starts skip this. It comes before UnlockedWeapons so that the grant already counts on
  // the first showing.
  if (saved.getInt(keys::kRepeatOnce) == 0) {
    saved.setInt(keys::kRepeatOnce, 1);
    saved.setInt(keys::weaponKey(0), 1);
  }
  // The locks are loaded first, since WeaponShow picks the buttons from Locked.
  UnlockedWeapons();
  WeaponShow(CurrentSelected);
}

void Store::update() {
  unlockedweaponsIndex = engine().store().getInt(keys::kUnlockedWeaponIndex);
  // Without this return, WeaponShow would run each frame and pull the view back to the equipped
  // weapon, undoing the player's browsing.
  if (!storedWeaponsChanged()) return;
  // Taking over the stored values also settles the difference, so the next frame does not reload
  // again.
  CurrentSelected = engine().store().getInt(keys::kSlectedWeaponIndex);
  UnlockedWeapons();
  WeaponShow(CurrentSelected);
}

// The equipped weapon, or an owned / locked key, differs from what is shown.
bool Store::storedWeaponsChanged() const {
  auto& saved = engine().store();
  if (saved.getInt(keys::kSlectedWeaponIndex) != CurrentSelected) return true;
  for (std::size_t i = 0; i < AllWeapons.size(); ++i) {
    int owned = saved.getInt(keys::weaponKey(static_cast<int>(i)));
    // Tests just the values 0 and 1, as UnlockedWeapons does. If another value such as 2 were
    // reported, the reload would leave Locked unchanged and repeat every frame.
    if ((owned == 0 && !AllWeapons[i].Locked) || (owned == 1 && AllWeapons[i].Locked)) return true;
  }
  return false;
}

void Store::checkData(std::vector<std::string>& problems) const {
  // Models, cards and weapons are matched by position, so entry i of each list must belong to the
  // same weapon.
  if (AllWeapon3DMesh.size() != AllWeapons.size())
    problems.push_back("AllWeapon3DMesh must have one model per entry of AllWeapons");
  if (WeaponInfo.size() < AllWeapon3DMesh.size())
    problems.push_back("WeaponInfo must have a card for every entry of AllWeapon3DMesh");
}

void Store::UnlockedWeapons() {
  for (std::size_t i = 0; i < AllWeapons.size(); ++i) {
    int owned = engine().store().getInt(keys::weaponKey(static_cast<int>(i)));
    if (owned == 0) AllWeapons[i].Locked = true;
    if (owned == 1) AllWeapons[i].Locked = false;
  }
}

// Shows the model and card at Index and hides the others. CurrentSelected is left alone, so
// looking at a weapon does not equip it.
void Store::WeaponShow(int Index) {
  for (std::size_t i = 0; i < AllWeapon3DMesh.size(); ++i) {
    bool shown = static_cast<int>(i) == Index;
    setShown(AllWeapon3DMesh[i], shown);
    if (const auto* card = at(WeaponInfo, static_cast<long long>(i))) setShown(*card, shown);
  }
  UpdateWeaponInfo(Index);
  currentWeaponindex = Index;
}

void Store::UpdateWeaponInfo(int Index) {
  // Saves the weapon being viewed under its own key, apart from the equipped one.
  engine().store().setInt(keys::kWeponIndex, Index);
  Weapon* weapon = at(AllWeapons, Index);
  if (!weapon) return;
  if (weapon->Locked) {
    setShown(weapon->LockedTitle, true);
    setShown(BuyButton, true);
    setShown(EquipedButton, false);
    setLabel(WeaponPrice, shortestFloatText(weapon->price));
    return;
  }
  setShown(weapon->LockedTitle, false);
  setShown(BuyButton, false);
  setShown(EquipedButton, true);
  // An owned weapon reads "Selected" when it is the equipped one and "$" otherwise; the price is
  // shown only while it is locked.
  if (Index == CurrentSelected) {
    weapon->Selected = true;
    setLabel(WeaponPrice, "Selected");
  } else {
    setLabel(WeaponPrice, "$");
  }
}

void Store::NextWeaponBtnClick() {
  // Browsing stops at the end instead of wrapping round: at lastWeapon() the index stays and the
  // same weapon is drawn again.
  if (currentWeaponindex < lastWeapon()) ++currentWeaponindex;
  WeaponShow(currentWeaponindex);
}

void Store::PreviousWeaponBtnClick() {
  // Stops at 0 in the same way.
  if (currentWeaponindex > 0) --currentWeaponindex;
  WeaponShow(currentWeaponindex);
}

void Store::PurchaseBtnClick() {
  const Weapon* weapon = at(AllWeapons, currentWeaponindex);
  auto* coins = StoreController::Instance.get();
  if (!weapon || !coins) return;
  // An exact balance is enough: 800 coins open the confirmation for a price of 800. Nothing is
  // charged until PurchaseYes.
  if (coins->totalScore - weapon->price >= 0) {
    setShown(ConfirmPurchasepanel, true);
    return;
  }
  if (auto* panel = UnsufficienctAmountPanel::share.get()) panel->ShowUnsuffienPanel();
  engine().store().setInt(keys::kCoinsFlag, 1);
}

void Store::PurchaseYes() {
  Weapon* weapon = at(AllWeapons, currentWeaponindex);
  auto* coins = StoreController::Instance.get();
  if (!weapon || !coins) return;
  // The charge must come before price is set to 0 below, or the weapon would cost nothing.
  coins->ConsumeCoins(weapon->price);
  weapon->Locked = false;
  weapon->price = 0;
  // The key is built from indexofweapon, while UnlockedWeapons reads keys by list position. The
  // two must agree, or the next read of the keys locks this weapon again.
  engine().store().setInt(keys::weaponKey(weapon->indexofweapon), 1);
  // Moves up by one per purchase until it reaches lastWeapon(), then stays there.
  if (unlockedweaponsIndex < lastWeapon()) {
    ++unlockedweaponsIndex;
    engine().store().setInt(keys::kUnlockedWeaponIndex, unlockedweaponsIndex);
    UnlockedWeapons();
  }
  setShown(ConfirmPurchasepanel, false);
  // Redraws from the changed Locked, so the equip button takes the place of the buy button.
  UpdateWeaponInfo(currentWeaponindex);
}

void Store::PurchaseCancel() {
  setShown(ConfirmPurchasepanel, false);
}

void Store::EquipButtonClick() {
  Weapon* shown = at(AllWeapons, currentWeaponindex);
  if (!shown || shown->Locked) return;
  // Clearing all the marks first leaves exactly one weapon Selected.
  for (Weapon& weapon : AllWeapons)
    weapon.Selected = false;
  shown->Selected = true;
  CurrentSelected = currentWeaponindex;
  // Member and store get the same index, so update sees no difference and does not reload.
  engine().store().setInt(keys::kSlectedWeaponIndex, CurrentSelected);
  setShown(Currentpanel, false);
  setShown(NextPanel, true);
}

void Store::BackBtnClick() {
  setShown(Currentpanel, false);
  setShown(PrevPanel, true);
}

// Moves only the index; the screen keeps showing the earlier weapon until WeaponShow runs.
void Store::weaponIndex(int index) {
  currentWeaponindex = index;
}

}  // namespace hs::game
