#pragma once

#include <string>

#include "engine/script.h"
#include "roster/fighter.h"
#include "roster/stats.h"

namespace gates {

enum class Currency { coins, white_stones, blue_stones, yellow_stones };

// Stays at the end of the 32-bit range instead of wrapping.
int saturating_sum(int first, int second);

// The progress store. Each field mirrors the preference of the same name, reloaded every frame:
// progress is changed by writing the preference, and the field follows.
class storingvalue : public Script {
 public:
  static inline int totalcoin, totalbluestone, totalwhitestone, totalyelllowstone;

  static inline std::string characterakshya_Unlock;
  static inline std::string characterOrc_Unlock;
  static inline std::string characteraBlackakshya_Unlock;
  static inline std::string characterJitantak_Unlock;
  static inline std::string characterDurja_Unlock;
  static inline std::string characterGreenOrc_Unlock;
  static inline std::string characterKumbhakarna_Unlock;
  static inline std::string characterMahisasur_Unlock;
  static inline std::string characterOm_Unlock;
  static inline std::string characterJaya_Unlock;
  static inline std::string characterSakti_Unlock;
  static inline std::string characterAkahime_Unlock;

  static inline float Mitra_health, Mitra_attack, Mitra_defence;
  static inline float Ninjuto_health, Ninjuto_attack, Ninjuto_defence;
  static inline float Orc_health, Orc_attack, Orc_defence;
  static inline float Aghori_health, Aghori_attack, Aghori_defence;
  static inline float katya_health, katya_attack, katya_defence;
  static inline float Durja_health, Durja_attack, Durja_defence;
  static inline float Akshya_health, Akshya_attack, Akshya_defence;
  static inline float Ina_health, Ina_attack, Ina_defence;
  static inline float BalckAkshya_health, BalckAkshya_attack, BalckAkshya_defence;
  static inline float Guepadra_health, Guepadra_attack, Guepadra_defence;
  static inline float GrennOrc_health, GrennOrc_attack, GrennOrc_defence;
  static inline float Jitantak_health, Jitantak_attack, Jitantak_defence;
  static inline float kumbhakarna_health, kumbhakarna_attack, kumbhakarna_defence;
  static inline float mahishasur_health, mahishasur_attack, mahishasur_defence;
  static inline float Om_health, Om_attack, Om_defence;
  static inline float Jaya_health, Jaya_attack, Jaya_defence;
  static inline float Sakti_health, Sakti_attack, Sakti_defence;
  static inline float Akahime_health, Akahime_attack, Akahime_defence;

  static std::string_view key_of(Currency currency);
  static std::string_view key_of(Fighter fighter, Stat stat);
  static int total(Currency currency);
  static float stat(Fighter fighter, Stat stat);
  static bool is_unlocked(Fighter fighter);

  // These two go to the preferences, and so are right before the next reload too.
  static bool is_unlocked_in(const Preferences& preferences, Fighter fighter);
  static void unlock(Preferences& preferences, Fighter fighter);

  static void reload_totals(const Preferences& preferences);
  static void reload(const Preferences& preferences);

 private:
  void on_enable() override;
  void on_start() override;
  void on_frame() override;

  int counter = 0;  // the first-run flag
};

}  // namespace gates
