// placeholder replaced by the fake backend
