/*
 * Runs order operations inside the process: call() looks the name up in the operation table, then
 * either lets a fault switch answer in the handler's place or parses the request and runs the
 * handler, turning exceptions into failure replies. A synchronous operation returns its whole
 * reply; otherwise the replies go to the outbox under the callback id and the caller gets just the
 * result code and error. The state behind it is built in full before the configured faults are
 * applied.
 */
#include "service/EmbeddedOrderService.h"

#include "runtime/core/Log.h"
#include "service/OperationTable.h"
#include "service/ReplyOutbox.h"
#include "service/Reply.h"
#include "service/ResultCode.h"
#include "service/ServiceContext.h"
#include "service/ServiceError.h"
#include "service/fixtures/Fixtures.h"
#include "service/ops/CatalogueOperations.h"
#include "service/ops/CollaborationOperations.h"
#include "service/ops/DesignOperations.h"
#include "service/ops/DeviceOperations.h"
#include "service/ops/OrderOperations.h"
#include "service/store/Database.h"
#include "service/store/FileStore.h"

namespace service {

using runtime::core::Log;

struct EmbeddedOrderService::State {
  explicit State(const EmbeddedOrderServiceConfig& config)
      : db(config.storageDir / kDatabaseName),
        files(config.storageDir / "files", config.assetsDir / "service"),
        fixtures(config.assetsDir / "service"),
        context{db, files, fixtures, config.assetsDir, config.serverVersion,
                config.clock ? config.clock : [] { return std::chrono::system_clock::now(); }},
        device(context),
        catalogue(context),
        collaboration(context),
        designs(context),
        orders(context, collaboration),
        outbox(std::make_shared<ReplyOutbox>()) {
    // Registration waits for the constructor body because table is declared after the operation
    // groups and does not exist yet while they are built.
    device.registerInto(table);
    catalogue.registerInto(table);
    collaboration.registerInto(table);
    designs.registerInto(table);
    orders.registerInto(table);
    designs.seedGalleries();
  }

  // Declaration order is construction order: context keeps references to db, files and fixtures,
  // the groups are given context, and orders also takes collaboration, so each must stay below
  // what it uses.
  store::Database db;
  store::FileStore files;
  fixtures::Fixtures fixtures;
  ServiceContext context;
  ops::DeviceOperations device;
  ops::CatalogueOperations catalogue;
  ops::CollaborationOperations collaboration;
  ops::DesignOperations designs;
  ops::OrderOperations orders;
  OperationTable table;
  // Must be owned by a shared_ptr, as the outbox gives its timers weak pointers to itself.
  std::shared_ptr<ReplyOutbox> outbox;
};

EmbeddedOrderService::EmbeddedOrderService(EmbeddedOrderServiceConfig config) {
  // An empty folder is refused first, since joining it with the database name would give a path
  // relative to the working directory.
  if (config.storageDir.empty()) throw std::invalid_argument("EmbeddedOrderService: storageDir is empty");
  if (config.assetsDir.empty()) throw std::invalid_argument("EmbeddedOrderService: assetsDir is empty");
  // A damaged file would stop every start: a new one is made and the old one kept aside.
  if (auto aside = store::Database::setAsideIfUnusable(config.storageDir / kDatabaseName))
    Log::warn("[service] database could not be opened; set aside as " + aside->filename().string());
  state_ = std::make_shared<State>(config);
  // Comes after the state because the names in the switches are checked against the filled table;
  // an unknown one throws and no service is created.
  if (!config.faults.empty()) faults_.apply(config.faults, state_->table.names());
  Log::info("[service] embedded order service ready");
}

EmbeddedOrderService::~EmbeddedOrderService() = default;

std::optional<std::string> EmbeddedOrderService::call(const std::string& name,
                                                      const std::optional<std::string>& request,
                                                      const std::optional<std::string>& callbackId) {
  const OperationTable::Operation* op = state_->table.find(name);
  std::vector<Json> replies;
  if (!op) {
    replies.push_back(Reply::failure(ResultCode::BadRequest, "不明な操作です: " + name));
  } else if (auto fault = faults_.faultFor(name)) {
    // A switched fault answers before the request is parsed, so even malformed text gets the
    // fault's code and the handler does not run.
    replies.push_back(Reply::failure(fault->code, fault->message));
  } else {
    Json parsed = nullptr;
    bool readable = true;
    if (request) {
      // With exceptions turned off, bad JSON yields a discarded value instead of a throw. A call
      // without a request leaves parsed null and still reaches the handler.
      parsed = Json::parse(*request, nullptr, false);
      readable = !parsed.is_discarded();
    }
    if (!readable) {
      replies.push_back(Reply::failure(ResultCode::BadRequest, "リクエストが JSON ではありません。"));
    } else {
      try {
        replies = op->handler(parsed);
      } catch (const ServiceError& e) {
        replies = {Reply::failure(e.code(), e.what())};
      } catch (const nlohmann::json::exception& e) {
        // Its text may quote the record it choked on (a stored user): the id tells enough.
        Log::error("[service] " + name + " failed: JSON error " + std::to_string(e.id));
        replies = {Reply::failure(ResultCode::SystemError, "システムエラーが発生しました。")};
      } catch (const std::exception& e) {
        Log::error("[service] " + name + " failed: " + e.what());
        replies = {Reply::failure(ResultCode::SystemError, "システムエラーが発生しました。")};
      }
    }
  }
  const Json& first = replies.front();
  const int code = Reply::codeOf(first);
  Log::debug("[service] " + name + " -> " + std::to_string(code));

  const bool async = op && op->kind != OperationTable::Kind::Sync;
  // A synchronous operation ends here, so a callback id or a delay switch has no effect on it. An
  // unknown name goes on, and its refusal is also queued as an event when an id was given.
  if (op && !async) return first.dump();
  // Asynchronous replies (and the refusal of a call that expects one) go to the status
  // events; the call itself answers with the result only.
  if (callbackId) {
    const double delay = faults_.delayFor(name);
    for (const Json& reply : replies) state_->outbox->enqueue(StatusEvent{*callbackId, reply.dump()}, delay);
  }
  // Other fields of the first reply are left out: {"resultCode":0,"x":1} comes back as
  // {"resultCode":0}, and x is seen only in the event.
  Json result = Json::object();
  result["resultCode"] = code;
  if (first.contains("error")) result["error"] = first["error"];
  return result.dump();
}

void EmbeddedOrderService::addStatusListener(const StatusListener& listener) { state_->outbox->addListener(listener); }

void EmbeddedOrderService::removeStatusListener(const StatusListener& listener) {
  state_->outbox->removeListener(listener);
}

bool EmbeddedOrderService::hasStatusListener(const StatusListener& listener) const {
  return state_->outbox->hasListener(listener);
}

std::vector<std::string> EmbeddedOrderService::operationNames() const { return state_->table.names(); }

std::filesystem::path EmbeddedOrderService::databaseFile() const { return state_->db.file(); }

std::size_t EmbeddedOrderService::pendingReplies() const { return state_->outbox->pending(); }

}  // namespace service
