#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "standin/Account.h"
#include "standin/Random.h"

namespace standin {

using Duration = std::chrono::milliseconds;
using Time = std::chrono::sys_time<Duration>;

/// Takes the players' feedback, and has no account.
constexpr const char* Admin = "Admin";

/// How a run of the stand-in is set up.
struct Options {
  std::uint32_t seed = 1;
  /// The balance of a new account. Below 50,000 the client offers free chips.
  Chips balance = 2'500'000;
  /// What the addresses of pictures and pages begin with.
  std::string webRoot = "http://127.0.0.1:7982/";
  /// The date at which the stand-in's clock starts.
  Time start = std::chrono::sys_days(std::chrono::year(2024) / 6 / 15) + std::chrono::hours(13);
};

/// What all sessions share: the options and the accounts, which last until the stand-in ends.
class Portal {
 public:
  explicit Portal(Options options = {});

  const Options& options() const { return options_; }
  Random& random() { return random_; }

  /// Null for a nick that nobody has. Accounts never move or go away.
  Account* find(const std::string& nick);
  /// The account of that nick, made on first use.
  Account& open(const std::string& nick);

  const std::map<std::string, Account>& accounts() const { return accounts_; }
  /// The invented players, who fill the tables, friend lists and leaderboards.
  const std::vector<Account*>& residents() const { return residents_; }
  bool isResident(const std::string& nick) const;

  /// Files a mail with its sender and its recipient, as far as they have accounts.
  void post(const std::string& sender, const std::string& recipient, const std::string& date, const std::string& text);

  /// The web address of a picture or a page.
  std::string address(const std::string& path) const { return options_.webRoot + path; }

 private:
  Options options_;
  Random random_;
  std::map<std::string, Account> accounts_;
  std::vector<Account*> residents_;
  int lastMailId_ = 0;
};

}  // namespace standin
