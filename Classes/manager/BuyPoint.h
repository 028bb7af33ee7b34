// One purchasable product of the coin shop: its store id, price and award.
#pragma once

#include <cstdint>
#include <string>

class BuyPoint {
 public:
  BuyPoint(const std::string& name, const std::string& product_id, float price, int64_t coins, int64_t extra1,
           int64_t extra2, bool extra_flag, const std::string& award)
      : name(name),
        product_id(product_id),
        price(price),
        coins(coins),
        extra1(extra1),
        extra2(extra2),
        extra_flag(extra_flag),
        award(award) {}

  std::string name;
  std::string product_id;  // sent to the host; also the name of its purchase counter file
  float price;             // store currency units, added to the money spent
  int64_t coins;
  int64_t extra1;
  int64_t extra2;
  bool extra_flag;
  std::string award;  // award string granted on purchase
};
