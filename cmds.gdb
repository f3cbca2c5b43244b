set pagination off
watch -l vindel::platform::display::DisplayObject::revision_
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
continue
bt 6
detach
