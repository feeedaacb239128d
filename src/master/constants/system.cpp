/*
 * Adds the remote and local master book shares into one figure.
 */
#include "master/constants/system.h"

namespace velmora::ConstLoading {

float PercentageMasterBook() { return PercentageRemoteMasterBook() + PercentageLocalMasterBook(); }

}  // namespace velmora::ConstLoading
