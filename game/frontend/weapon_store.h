// The weapon store: browse the weapons, buy locked ones with coins, equip one.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace hs::game {

// One weapon of the store, set in the scene.
struct Weapon {
  // Price in coins; 0 once bought.
  float price = 0;
  // Not owned; recomputed from the weapon keys.
  bool Locked = false;
  // Marked as the equipped weapon in the store's view.
  bool Selected = false;
  // Lock badge shown while the weapon is locked.
  Ref<GameObject> LockedTitle;
  // The number in the weapon's key; equals its position in the list.
  int indexofweapon = 0;

  static void reflect(TypeBuilder<Weapon>& t) {
    t.field("price", &Weapon::price)
        .field("Locked", &Weapon::Locked)
        .field("Selected", &Weapon::Selected)
        .field("LockedTitle", &Weapon::LockedTitle)
        .field("indexofweapon", &Weapon::indexofweapon);
  }
};

class Store : public Component {
 public:
  // The instance that woke last.
  static inline Ref<Store> share;

  std::vector<Weapon> AllWeapons;
  // The 3D model of each weapon, same order as AllWeapons.
  std::vector<Ref<GameObject>> AllWeapon3DMesh;
  // The information card of each weapon, same order.
  std::vector<Ref<GameObject>> WeaponInfo;
  // The weapon shown.
  int currentWeaponindex = 0;
  // Mirror of the stored "UnlockedWeaponIndex".
  int unlockedweaponsIndex = 0;
  // The equipped weapon's position.
  int CurrentSelected = 0;
  Ref<GameObject> ConfirmPurchasepanel;
  // Price or status of the shown weapon.
  Ref<Text> WeaponPrice;
  Ref<GameObject> BuyButton;
  Ref<GameObject> EquipedButton;
  Ref<GameObject> Currentpanel;
  Ref<GameObject> PrevPanel;
  Ref<GameObject> NextPanel;

  void awake() override;
  void start() override;
  // Also shows the equipped and owned weapons anew when their stored keys
  // change behind the store's back (the weapon granted on choosing a mission).
  void update() override;
  void checkData(std::vector<std::string>& problems) const override;

  void NextWeaponBtnClick();
  void PreviousWeaponBtnClick();
  void PurchaseBtnClick();
  void PurchaseYes();
  void PurchaseCancel();
  void EquipButtonClick();
  void BackBtnClick();
  // Reads every weapon's ownership from its key: 0 locks it, 1 unlocks it.
  void UnlockedWeapons();
  // Shows only the model and card of weapon `Index`, then its price or status.
  void WeaponShow(int Index);
  void UpdateWeaponInfo(int Index);
  void weaponIndex(int index);

  static void reflect(TypeBuilder<Store>& t);

 private:
  bool storedWeaponsChanged() const;

  int lastWeapon() const { return static_cast<int>(AllWeapons.size()) - 1; }
};

}  // namespace hs::game
