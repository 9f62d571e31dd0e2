#pragma once

#include <vector>

#include "tybrel/records/data_wrapper.h"

namespace qm {

// The two queues behind VAZLog, of 101 records each. A record in the waiting queue gets one send; if that
// fails it is held, saved in the store at the next game stop, and sent again after the continue or the next
// start. A record in the no-waiting queue gets one send and is never saved. While no collector is set the
// queues just keep their newest records. Safe on any thread.
class SendQueues {
 public:
  // The first call of a run takes the saved requests back and arranges for saving them again.
  static void Open();

  static void AddWaiting(DataWrapper wrapper);
  static void AddNoWaiting(DataWrapper wrapper);
  static std::vector<DataWrapper> Waiting();

  // The scheduled jobs. They block while they send.
  static void FlushWaitQueue();
  static void FlushNoWaitQueue();

 private:
  static void SaveRequest();
  static void LoadRequests();
};

}  // namespace qm
