#pragma once

/// Serves the rules what they ask of the parts above them: the web client, the run and the features, the platform
/// part. The application does so as it launches, and so does a host that shows screens without the launch.
void openServices();
