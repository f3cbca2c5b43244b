namespace vindel { const char* appName() { return "vindel"; } }
