#pragma once

#include <optional>

#include "standin/tables/Table.h"

namespace standin {

/// Seats the player at a table and hands it his requests. Tests look at the play through
/// `session.feature<Tables>().table()`.
class Tables : public Feature {
 public:
  explicit Tables(Session& session);

  /// Null while the player sits at no table.
  Table* table() { return table_ && !table_->isClosed() ? &*table_ : nullptr; }

  /// The computer players at a listed table, always the same ones while they can afford it.
  std::vector<Account*> hostsOf(const Room& room, const TableListing& listing);

  using Handler = std::function<void(Table&, Reader&)>;
  /// Handles a request while the player sits at a table.
  void on(Command command, Handler handler);
  /// The same for a request that begins with a table id. It is dropped when that names another table.
  void onAddressed(Command command, Handler handler);

  void advance(Duration elapsed) override;

 private:
  void onJoin(Reader& request);
  void onPlayNow(Reader& request);
  void onLeave(Reader& request);
  /// Why the player cannot sit there; empty when he can.
  std::string_view obstacle(const TableListing* listing, const std::string& password);
  void sit(const Room& room, const TableListing& listing);
  void standUp();

  Session& session_;
  Rooms& rooms_;
  std::optional<Table> table_;
};

}  // namespace standin
