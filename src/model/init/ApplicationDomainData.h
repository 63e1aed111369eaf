// ApplicationDomainData: the art lookup over the loaded content modules, in the order in which they
// finished loading. It holds no modules yet: adding a module and finding a class by name come with
// the content loader. Main thread only.
#pragma once

class ApplicationDomainData {};
